#include "game/match/board_row.h"

#include "game/rules/combo_pair_score_set_script.h"

namespace board_row {

namespace {
// The row total tag and the combo line follow the slots.
constexpr std::size_t kPartsAfterSlots = 2;
}  // namespace

std::vector<engine::SceneObject*> slots(const engine::SceneObject& row) {
  std::vector<engine::SceneObject*> found;
  for (std::size_t i = 0; i + kPartsAfterSlots < row.childCount(); ++i)
    found.push_back(row.child(i));
  return found;
}

engine::SceneObject& totalTag(const engine::SceneObject& row) {
  return *row.child(row.childCount() - kPartsAfterSlots);
}

engine::SceneObject& comboLine(const engine::SceneObject& row) {
  return *row.child(row.childCount() - 1);
}

int comboValue(const engine::SceneObject& row) {
  return comboLine(row).get<ComboPairScoreSetScript>()->ComboPairScoreValue;
}

}  // namespace board_row
