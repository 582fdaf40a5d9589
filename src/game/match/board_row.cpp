/*
 * Finds the parts of a board row by child name, one level at a time, and reads the set's value
 * from a component on the combo line. Apart from the slots, each result is dereferenced at once,
 * so the named children and their components must be in place before these lookups are called.
 */
#include "game/match/board_row.h"

#include <string_view>

#include "game/rules/combo_pair_score_set_script.h"

namespace board_row {

bool isSlot(const engine::SceneObject& part) {
  constexpr std::string_view kSlotName = kSlot;
  return part.name() == kSlotName;
}

// Every throw and every scoring asks for them, so they are found with one allocation.
std::vector<engine::SceneObject*> slots(const engine::SceneObject& row) {
  std::vector<engine::SceneObject*> found;
  // The child count is an upper bound, since the total tag and the combo line are children too.
  found.reserve(row.childCount());
  for (const auto& child : row.children()) {
    if (isSlot(*child)) found.push_back(child.get());
  }
  return found;
}

engine::SceneObject& totalTag(const engine::SceneObject& row) { return *row.findChild(kRowTotal); }

engine::SceneObject& shownOf(const engine::SceneObject& totalTag) {
  return *totalTag.findChild(kRowTotalShown);
}

engine::TextLabel& pointsOf(const engine::SceneObject& shown) {
  return *shown.findChild(kValue)->get<engine::TextLabel>();
}

engine::SceneObject& comboLine(const engine::SceneObject& row) {
  return *row.findChild(kComboLine);
}

engine::TextLabel& comboText(const engine::SceneObject& row) {
  return *comboLine(row).findChild(kComboBar)->findChild(kValue)->get<engine::TextLabel>();
}

int comboValue(const engine::SceneObject& row) {
  return comboLine(row).get<ComboPairScoreSetScript>()->ComboPairScoreValue;
}

}  // namespace board_row
