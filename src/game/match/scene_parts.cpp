/*
 * Reads and changes labels and buttons directly on scene objects, keeping no state between calls.
 */
#include "game/match/scene_parts.h"

#include "engine/ui/button.h"

namespace match {

engine::TextLabel* textLabelIn(engine::SceneObject& object) {
  if (auto* own = object.get<engine::TextLabel>()) return own;
  for (const auto& child : object.children()) {
    // Depth first: a label deep under the first child wins over one directly on the second.
    if (auto* below = textLabelIn(*child)) return below;
  }
  return nullptr;
}

void setText(engine::SceneObject& object, std::string text) {
  textLabelIn(object)->text = std::move(text);
}

void setInteractable(engine::SceneObject& object, bool interactable) {
  object.get<engine::Button>()->interactable = interactable;
}

bool interactable(const engine::SceneObject& object) {
  return object.get<engine::Button>()->interactable;
}

}  // namespace match
