// The board rows: placing a thrown die on the current row, keeping the row sorted from the
// highest face down, taking a die back and closing the gap, and hiding or clearing rows.
#include <utility>

#include "engine/collider.h"
#include "engine/sprite_renderer.h"
#include "game/match/board_active_dice_controller.h"
#include "game/match/board_row.h"
#include "game/match/die_slot.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"

namespace {

BoardActiveDiceController& slotOf(engine::SceneObject* slot) {
  return *slot->get<BoardActiveDiceController>();
}

engine::Picture& pictureOf(engine::SceneObject* slot) {
  return slot->get<engine::SpriteRenderer>()->picture;
}

// A slot and the part of it that keeps its face and die; the row's sort reads them at every
// comparison, so they are found once.
struct SlotParts {
  engine::SceneObject* object;
  BoardActiveDiceController* slot;
};

SlotParts partsOf(engine::SceneObject* slot) { return {slot, &slotOf(slot)}; }

// Slot and die point at each other while the die lies on the row.
void link(const SlotParts& slot, engine::SceneObject* die) {
  slot.slot->ClickDiceRef = die;
  if (die != nullptr) die->get<RollDiceController>()->boarActiveDiceRef = slot.object;
}

void link(engine::SceneObject* slot, engine::SceneObject* die) { link(partsOf(slot), die); }

// What a slot shows: the picture, the face and the die behind them.
void exchangeDice(const SlotParts& a, const SlotParts& b) {
  std::swap(pictureOf(a.object), pictureOf(b.object));
  std::swap(a.slot->BoardLevel_DiceNumber, b.slot->BoardLevel_DiceNumber);
  engine::SceneObject* dieOfA = a.slot->ClickDiceRef;
  link(a, b.slot->ClickDiceRef);
  link(b, dieOfA);
}

void handDice(engine::SceneObject* from, engine::SceneObject* to) {
  engine::Picture picture = pictureOf(from);
  const int face = slotOf(from).BoardLevel_DiceNumber;
  engine::SceneObject* die = slotOf(from).ClickDiceRef;
  from->setActive(false);
  pictureOf(to) = std::move(picture);
  slotOf(to).BoardLevel_DiceNumber = face;
  link(to, die);
  to->setActive(true);
}

}  // namespace

void GameManager::GetActiveBoardLevel_StarightDice_OnClickAfterRollDice(
    engine::SceneObject* ClickDiceObj, int clickDiceNumber) {
  if (currentlevelObj_ARD_WRT_RD_Count == nullptr) return;
  engine::SceneObject* slot =
      currentlevelObj_ARD_WRT_RD_Count->child(static_cast<std::size_t>(LevelDiceIndexCounter));
  pictureOf(slot) = StraightDiceForBoard[static_cast<std::size_t>(clickDiceNumber)];
  slotOf(slot).BoardLevel_DiceNumber = clickDiceNumber;
  slot->setActive(true);
  link(slot, ClickDiceObj);
  SetDiceWithDecentingOrderShifting();
  ++LevelDiceIndexCounter;
}

void GameManager::SetDiceWithDecentingOrderShifting() {
  const engine::SceneObject& row = *currentlevelObj_ARD_WRT_RD_Count;
  std::vector<SlotParts> slots;
  slots.reserve(row.childCount());
  for (const auto& child : row.children()) {
    if (board_row::isSlot(*child)) slots.push_back(partsOf(child.get()));
  }
  for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      if (slots[j].object->activeSelf() &&
          slots[j].slot->BoardLevel_DiceNumber >= slots[i].slot->BoardLevel_DiceNumber) {
        exchangeDice(slots[i], slots[j]);
      }
    }
  }
  ScoreOFCurrentLevelBoard();
}

void GameManager::GetDeActiveClickDice(engine::SceneObject* clickDice, bool isRollDiceClick) {
  (void)isRollDiceClick;  // always a thrown die: slots take no taps
  auto& die = *clickDice->get<RollDiceController>();
  engine::SceneObject* slot = die.boarActiveDiceRef;
  die.DeActiveSelectDiceBulb();
  // A die set aside before the match had a row to put it on holds no slot to give back.
  if (slot == nullptr) return;
  slot->setActive(false);
  slotOf(slot).ClickDiceRef = nullptr;
  --LevelDiceIndexCounter;
  ShiftBoardCurrentLevelDicePreviousPos();
}

void GameManager::ShiftBoardCurrentLevelDicePreviousPos() {
  if (currentlevelObj_ARD_WRT_RD_Count == nullptr) return;
  const std::vector<engine::SceneObject*> slots =
      board_row::slots(*currentlevelObj_ARD_WRT_RD_Count);
  const std::vector<engine::SceneObject*> occupied = occupiedSlotsOfCurrentRow();
  for (std::size_t k = 0; k < occupied.size(); ++k) handDice(occupied[k], slots[k]);
  ScoreOFCurrentLevelBoard();
}

void GameManager::SetLevelObj_WRT_RollDiceflipLevel() {
  // Past the last row of the board (and the score sheet's entries), a throw has no row to fill.
  const auto level = static_cast<std::size_t>(rollDiceFlipLevel);
  const bool onBoard = level < BoardLevelObjArr.size() && level < kCarriedRowsEntry;
  currentlevelObj_ARD_WRT_RD_Count = onBoard ? BoardLevelObjArr[level] : nullptr;
}

void GameManager::RollDiceFlipLevelCounter() {
  GetClickSeriveOff_Of_PrviousLevelActiveDicesOFBoard();
  ++rollDiceFlipLevel;
}

void GameManager::GetClickSeriveOff_Of_PrviousLevelActiveDicesOFBoard() {
  if (rollDiceFlipLevel < 1) return;
  const auto previous = static_cast<std::size_t>(rollDiceFlipLevel - 1);
  if (previous >= BoardLevelObjArr.size()) return;
  for (engine::SceneObject* slot : board_row::slots(*BoardLevelObjArr[previous])) {
    slot->get<engine::Collider2D>()->setEnabled(false);
  }
}

void GameManager::PrevSelecteBoardlLevelObjAllDiceTexAndArrowDiable() {
  for (engine::SceneObject* slot : occupiedSlotsOfCurrentRow()) {
    die_slot::scoreTag(*slot).setActive(false);
    die_slot::points(*slot).setActive(false);
  }
}

void GameManager::ResetBoardLevel_AllActiveDicesValue() {
  for (engine::SceneObject* row : BoardLevelObjArr) {
    for (const auto& part : row->children()) part->setActive(false);
  }
}

std::vector<engine::SceneObject*> GameManager::occupiedSlotsOfCurrentRow() const {
  std::vector<engine::SceneObject*> occupied;
  if (currentlevelObj_ARD_WRT_RD_Count == nullptr) return occupied;
  const engine::SceneObject& row = *currentlevelObj_ARD_WRT_RD_Count;
  occupied.reserve(row.childCount());
  for (const auto& child : row.children()) {
    if (board_row::isSlot(*child) && child->activeSelf()) occupied.push_back(child.get());
  }
  return occupied;
}
