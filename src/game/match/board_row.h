#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

// A board row as the match scene builds it, and the parts of it the match finds again: the die
// slots first (see die_slot.h), then the row total tag, then the combo line under a set.
namespace board_row {

inline constexpr const char* kSlot = "Slot";
inline constexpr const char* kRowTotal = "RowTotal";
// The row total's plate, shown while the row scores; it holds the points.
inline constexpr const char* kRowTotalShown = "Shown";
inline constexpr const char* kComboLine = "ComboLine";
// The combo line's bar; it holds the set's value.
inline constexpr const char* kComboBar = "Bar";
// The points of the row total and of the combo line.
inline constexpr const char* kValue = "Value";

bool isSlot(const engine::SceneObject& part);
std::vector<engine::SceneObject*> slots(const engine::SceneObject& row);
engine::SceneObject& totalTag(const engine::SceneObject& row);
// The plate under a row's total tag, and the points on that plate: every tap shows them, so each
// is found from the part above it rather than from the row again.
engine::SceneObject& shownOf(const engine::SceneObject& totalTag);
engine::TextLabel& pointsOf(const engine::SceneObject& shown);
engine::SceneObject& comboLine(const engine::SceneObject& row);
engine::TextLabel& comboText(const engine::SceneObject& row);
int comboValue(const engine::SceneObject& row);

}  // namespace board_row
