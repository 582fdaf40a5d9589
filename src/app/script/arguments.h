#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/script/line_kind.h"
#include "app/script/numbers.h"
#include "engine/scene_object.h"

namespace script {

// The typed words of a line; a word of the wrong kind stops the script.
Result<bool> boolArgument(std::string_view word);
Result<double> numberArgument(std::string_view word);
Result<std::vector<double>> numberArguments(Arguments words);

template <class T>
Result<T> wholeArgument(std::string_view word) {
  if (std::optional<T> value = parseWhole<T>(word)) return *value;
  return Stop{fmt::format("bad whole number {}", word)};
}

// The object an address names on the line's world.
Result<engine::SceneObject*> objectArgument(const ScriptContext& context, std::string_view word);

// The class name of an engine component, for messages.
template <class C>
const std::string& componentName() {
  static const std::string name(C().typeName());
  return name;
}

// The component of class C on the object an address names; stops where there is none.
template <class C>
Result<C*> componentArgument(const ScriptContext& context, std::string_view word) {
  Result<engine::SceneObject*> object = objectArgument(context, word);
  if (!object.ok()) return object.stop();
  if (C* component = object.value()->template get<C>()) return component;
  return Stop{fmt::format("{} has no {}", word, componentName<C>())};
}

}  // namespace script
