#pragma once

#include <string>

#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

// Small reads and writes on the objects the match binds, as every operation of the match
// needs them.
namespace match {

// The object's own text label, else the first one below it in child order.
engine::TextLabel* textLabelIn(engine::SceneObject& object);
void setText(engine::SceneObject& object, std::string text);
void setInteractable(engine::SceneObject& object, bool interactable);
bool interactable(const engine::SceneObject& object);

}  // namespace match
