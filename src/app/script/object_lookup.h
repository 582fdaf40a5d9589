#pragma once

#include <string_view>

namespace engine {
class Component;
class Runtime;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace script {

// The first component of that class in the loaded scene and the persistent objects: the first
// on an object active in the hierarchy, else the first in scene order (depth first, children in
// order), so that a script can also check a hidden one.
engine::Component* findComponentByType(const engine::Runtime& runtime, std::string_view type);

// The object of that name, the first active in the hierarchy, else the first in scene order.
// Where no object has the name, a button's name without its `:…` part: the first of the objects
// named `name:…` that is active, else the first of them.
engine::SceneObject* findObjectByName(const engine::Runtime& runtime, std::string_view name);

// The object's own text label, else the first below it in child order.
engine::TextLabel* findTextLabel(const engine::SceneObject& object);

}  // namespace script
