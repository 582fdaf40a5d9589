#pragma once

#include <string_view>

#include "app/script/result.h"
#include "engine/value.h"

namespace engine {
class Members;
class Runtime;
class SceneObject;
}  // namespace engine

namespace script {

// The app state's name in addresses: `AppController.gamePlayMode`.
inline constexpr std::string_view kAppStateName = "AppController";

// What addresses are resolved against: the runtime's objects and the app state's values.
struct ScriptWorld {
  engine::Runtime& runtime;
  const engine::Members& appState;
};

// The scene object an address names; never null when it resolves. An address that names no
// object (an unknown class, name or field, an index or child out of range, an empty reference)
// stops the script with the reason.
Result<engine::SceneObject*> resolveObject(const ScriptWorld& world, std::string_view address);

// The value at an address, for `expect value`: a field of a component (static fields too), of
// the component of a class on an object (`ADDRESS:Type.field`), of the app state, or else the
// name of the object the address names.
Result<engine::Value> resolveValue(const ScriptWorld& world, std::string_view address);

}  // namespace script
