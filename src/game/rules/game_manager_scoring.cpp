// Scoring the current board row: the row's points, each die's score tag and the combo line.
#include <span>
#include <string>
#include <vector>

#include "engine/ui/text_label.h"
#include "game/match/board_active_dice_controller.h"
#include "game/match/board_row.h"
#include "game/match/die_slot.h"
#include "game/match/game_manager.h"
#include "game/rules/combo_pair_score_set_script.h"
#include "game/rules/row_scoring.h"
#include "game/rules/up_to_six.h"

namespace {

BoardActiveDiceController& slotOf(engine::SceneObject* slot) {
  return *slot->get<BoardActiveDiceController>();
}

}  // namespace

// With no current row nothing is scored or shown. Otherwise the faces are scored first, and the
// total then goes to the row's tag and the turn's entry for this row.
void GameManager::ScoreOFCurrentLevelBoard() {
  if (currentlevelObj_ARD_WRT_RD_Count == nullptr) return;
  const int score = GetScore_WITH_RespectRules_OFCurrentActiveLevelObj(occupiedSlotsOfCurrentRow());
  CurrentRoundCalculateAndDisplayTotalPointScore(score);
}

// Rescores the whole row on each call and overwrites what the last call left on the slots. The
// list position k ties everything together: slots[k], faces[k] and row.slots[k] all describe
// TempDicelist[k], so the three must be filled in the same order.
int GameManager::GetScore_WITH_RespectRules_OFCurrentActiveLevelObj(
    const std::vector<engine::SceneObject*>& TempDicelist) {
  // Every tap scores the row: its faces and slots are kept in place, each slot found once.
  rules::UpToSix<rules::Face> faces;
  rules::UpToSix<BoardActiveDiceController*> slots;
  for (engine::SceneObject* slot : TempDicelist) {
    BoardActiveDiceController& controller = slotOf(slot);
    slots.push_back(&controller);
    faces.push_back(controller.BoardLevel_DiceNumber);
  }
  const rules::RowScore row =
      rules::scoreRow(std::span<const rules::Face>(faces.begin(), faces.size()));
  for (std::size_t k = 0; k < TempDicelist.size(); ++k) {
    slots[k]->DiceScorePoint = row.slots[k].points;
    showDiceScoreTag(TempDicelist[k], row.slots[k]);
  }
  // The line is set on every call, so one left from an earlier scoring goes away once the row no
  // longer has it.
  if (row.comboLine.shown) {
    GetActiveComboLine_ObjAndGetScore(faces[row.comboLine.slot],
                                      static_cast<int>(row.comboLine.slot));
  } else {
    GetDeActiveComboLine_Obj();
  }
  return row.points;
}

// The text is written even when the tag stays hidden, so a tag shown later never carries an old
// score.
void GameManager::showDiceScoreTag(engine::SceneObject* slot, const rules::SlotScore& score) {
  engine::SceneObject& tag = die_slot::scoreTag(*slot);
  engine::SceneObject& points = die_slot::pointsOf(tag);
  points.get<engine::TextLabel>()->text = score.tagText();
  points.setActive(true);
  tag.setActive(score.tagShown);
}

// DiceNumber is a zero-based face, and the index is the slot's place in the row, which picks the
// line's position and so must lie within totalBonusScorelinePosArr. The value is only displayed
// and stored here; the row's points come from scoreRow.
int GameManager::GetActiveComboLine_ObjAndGetScore(int DiceNumber, int firstPairdice_IndexNumber) {
  const int value = rules::tripleValue(DiceNumber);
  engine::SceneObject& line = board_row::comboLine(*currentlevelObj_ARD_WRT_RD_Count);
  line.setLocalPosition(
      totalBonusScorelinePosArr[static_cast<std::size_t>(firstPairdice_IndexNumber)]);
  board_row::comboText(*currentlevelObj_ARD_WRT_RD_Count).text = std::to_string(value);
  line.get<ComboPairScoreSetScript>()->ComboPairScoreValue = value;
  line.setActive(true);
  return value;
}

// Clears the stored value along with hiding the line, so the two stay in step.
void GameManager::GetDeActiveComboLine_Obj() {
  engine::SceneObject& line = board_row::comboLine(*currentlevelObj_ARD_WRT_RD_Count);
  line.get<ComboPairScoreSetScript>()->ComboPairScoreValue = 0;
  line.setActive(false);
}
