#include "engine/object_path.h"

#include <charconv>
#include <memory>
#include <span>

#include "engine/runtime.h"
#include "engine/scene_object.h"

namespace engine {

namespace {

constexpr char kStepSeparator = '/';
constexpr char kTwinMark = '#';

using Siblings = std::span<const std::unique_ptr<SceneObject>>;

Siblings siblingsOf(const Runtime& runtime, const SceneObject& object) {
  return object.parent() != nullptr ? Siblings(object.parent()->children())
                                    : Siblings(runtime.roots());
}

std::string stepOf(Siblings siblings, const SceneObject& object) {
  std::size_t twinsBefore = 0;
  for (const auto& sibling : siblings) {
    if (sibling.get() == &object) break;
    if (sibling->name() == object.name()) ++twinsBefore;
  }
  std::string step = object.name();
  if (twinsBefore > 0) step += kTwinMark + std::to_string(twinsBefore);
  return step;
}

// Names may hold '#' themselves: only a number after the last one counts as a twin's place.
SceneObject* findStep(Siblings siblings, std::string_view step) {
  std::string_view name = step;
  std::size_t twin = 0;
  if (std::size_t mark = step.rfind(kTwinMark); mark != std::string_view::npos) {
    std::string_view number = step.substr(mark + 1);
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), twin);
    if (error == std::errc() && end == number.data() + number.size() && !number.empty()) {
      name = step.substr(0, mark);
    } else {
      twin = 0;
    }
  }
  for (const auto& sibling : siblings) {
    if (sibling->name() != name) continue;
    if (twin == 0) return sibling.get();
    --twin;
  }
  return nullptr;
}

}  // namespace

std::string pathOf(const SceneObject& object) {
  const Runtime& runtime = object.runtime();
  std::string path = stepOf(siblingsOf(runtime, object), object);
  for (const SceneObject* up = object.parent(); up != nullptr; up = up->parent()) {
    path = stepOf(siblingsOf(runtime, *up), *up) + kStepSeparator + path;
  }
  return path;
}

// A name that holds the separator cannot be told from two steps: such an object is not found,
// which a replay reports like any other object the game no longer has.
SceneObject* objectAtPath(const Runtime& runtime, std::string_view path) {
  Siblings siblings = runtime.roots();
  SceneObject* found = nullptr;
  while (true) {
    std::size_t end = path.find(kStepSeparator);
    found = findStep(siblings, path.substr(0, end));
    if (found == nullptr || end == std::string_view::npos) return found;
    siblings = found->children();
    path.remove_prefix(end + 1);
  }
}

}  // namespace engine
