// Take all: every lit die of a throw set aside in one go, for a player who means to keep them
// all, by the same taps one by one would make.
#include <vector>

#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"

namespace {

using Status = RollDiceController::SlectStatus;

// In the dice's order, as the computer picks them.
std::vector<RollDiceController*> litDiceStillFree(const std::vector<engine::SceneObject*>& dice) {
  std::vector<RollDiceController*> free;
  for (engine::SceneObject* die : dice) {
    auto* controller = die->get<RollDiceController>();
    if (die->activeSelf() && controller->IsRightDiceSelectedHightlight &&
        controller->slectStatus == Status::UnSelected) {
      free.push_back(controller);
    }
  }
  return free;
}

}  // namespace

bool GameManager::mayTakeAllLitDice() {
  if (awaitsRollAnalysis() || showsFarkleThrow() || FreelRollDiceObj->activeSelf() ||
      ISFoundCurrent_AITurn()) {
    return false;
  }
  return !litDiceStillFree(RollDicesArr).empty();
}

void GameManager::takeAllLitDice() {
  if (!mayTakeAllLitDice()) return;
  for (RollDiceController* die : litDiceStillFree(RollDicesArr)) die->RollDiceClick_MouseUpFun();
}
