#pragma once

#include <vector>

#include "engine/scene_object.h"

// A board row's children: the die slots first, then the row total tag, then the combo line.
namespace board_row {

std::vector<engine::SceneObject*> slots(const engine::SceneObject& row);
engine::SceneObject& totalTag(const engine::SceneObject& row);
engine::SceneObject& comboLine(const engine::SceneObject& row);
int comboValue(const engine::SceneObject& row);

}  // namespace board_row
