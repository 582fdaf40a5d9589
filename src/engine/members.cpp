/*
 * Converts between text and field values, and finds a component's fields and operations by name.
 * The parsers report failure by returning false and leave the output untouched.
 */
#include "engine/members.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "engine/component.h"
#include "engine/scene_object.h"

namespace engine {

namespace field_detail {

SceneObject* objectOf(Component* component) { return &component->object(); }

Value objectValue(const SceneObject* object) {
  return object != nullptr ? Value::named(object->name()) : Value::none();
}

bool parseBool(std::string_view text, bool& out) {
  if (text == "true") {
    out = true;
  } else if (text == "false") {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool parseNumber(std::string_view text, double& out) {
  // Empty text needs its own test: strtod would stop at the start, which is also the end, and pass
  // for success.
  if (text.empty()) return false;
  // strtod needs a terminating null, which a string_view doesn't promise.
  std::string copy(text);
  char* end = nullptr;
  double parsed = std::strtod(copy.c_str(), &end);
  // The whole text must be consumed, so "12px" fails.
  if (end != copy.c_str() + copy.size()) return false;
  out = parsed;
  return true;
}

// fmt writes the shortest text that reads back as the same float.
double asWritten(float value) {
  // Widening 0.1f directly gives about 0.100000001; going through the text "0.1" gives the double
  // nearest 0.1.
  std::string text = fmt::format("{}", value);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace field_detail

const Field* Members::findField(std::string_view name) const {
  // If two fields share a name, the first one is found.
  for (const Field& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const std::function<void()>* Members::findOperation(std::string_view name) const {
  for (const Operation& op : operations_) {
    if (op.name == name) return &op.call;
  }
  return nullptr;
}

}  // namespace engine
