/*
 * Finds what a script line refers to: a component by its class, an object by its name, or the
 * label belonging to an object. The first two share one walk over the runtime's objects that
 * prefers active ones; the label search instead recurses down from a given object.
 */
#include "app/script/object_lookup.h"

#include <functional>
#include <string>

#include "engine/runtime.h"
#include "engine/ui/text_label.h"

namespace script {

namespace {

using engine::SceneObject;

constexpr char kArgumentMark = ':';

// The first object that `matches` accepts and that is active in the hierarchy, else the first.
SceneObject* firstPreferringActive(const engine::Runtime& runtime,
                                   const std::function<bool(const SceneObject&)>& matches) {
  SceneObject* first = nullptr;
  SceneObject* firstActive = nullptr;
  runtime.forEachObject([&](SceneObject& object) {
    // After an active match the walk still visits the remaining objects, but `matches` is no
    // longer called.
    if (firstActive != nullptr || !matches(object)) return;
    if (first == nullptr) first = &object;
    if (object.activeInHierarchy()) firstActive = &object;
  });
  return firstActive != nullptr ? firstActive : first;
}

engine::TextLabel* labelBelow(const SceneObject& object) {
  for (const auto& child : object.children()) {
    // A child's whole subtree is searched before its next sibling, so a deep label under the first
    // child wins over one directly on the second.
    if (auto* label = child->get<engine::TextLabel>()) return label;
    if (auto* label = labelBelow(*child)) return label;
  }
  return nullptr;
}

}  // namespace

engine::Component* findComponentByType(const engine::Runtime& runtime, std::string_view type) {
  SceneObject* object = firstPreferringActive(
      runtime, [type](const SceneObject& o) { return o.getByType(type) != nullptr; });
  return object != nullptr ? object->getByType(type) : nullptr;
}

SceneObject* findObjectByName(const engine::Runtime& runtime, std::string_view name) {
  // An exact name wins even when its object is inactive and an active `name:…` exists.
  if (SceneObject* exact = firstPreferringActive(
          runtime, [name](const SceneObject& o) { return o.name() == name; })) {
    return exact;
  }
  // The mark belongs to the prefix, so Roll finds Roll:1 but not Roller:1.
  std::string prefix = std::string(name) + kArgumentMark;
  return firstPreferringActive(runtime, [&prefix](const SceneObject& o) {
    return o.name().compare(0, prefix.size(), prefix) == 0;
  });
}

engine::TextLabel* findTextLabel(const SceneObject& object) {
  if (auto* own = object.get<engine::TextLabel>()) return own;
  return labelBelow(object);
}

}  // namespace script
