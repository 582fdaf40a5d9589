// Take all: every lit die of a throw set aside in one go, for a player who means to keep them
// all, by the same taps one by one would make.
#include <algorithm>
#include <vector>

#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"

namespace {

using Status = RollDiceController::SlectStatus;

bool litAndFree(const engine::SceneObject& die, const RollDiceController& controller) {
  return die.activeSelf() && controller.IsRightDiceSelectedHightlight &&
         controller.slectStatus == Status::UnSelected;
}

// In the dice's order, as the computer picks them.
std::vector<RollDiceController*> litDiceStillFree(const std::vector<engine::SceneObject*>& dice) {
  std::vector<RollDiceController*> free;
  for (engine::SceneObject* die : dice) {
    auto* controller = die->get<RollDiceController>();
    if (litAndFree(*die, *controller)) free.push_back(controller);
  }
  return free;
}

// The take-all button asks every frame; it needs only whether there is one.
bool anyLitDieStillFree(const std::vector<engine::SceneObject*>& dice) {
  return std::any_of(dice.begin(), dice.end(), [](const engine::SceneObject* die) {
    return die->activeSelf() && litAndFree(*die, *die->get<RollDiceController>());
  });
}

}  // namespace

bool GameManager::mayTakeAllLitDice() {
  if (awaitsRollAnalysis() || showsFarkleThrow() || FreelRollDiceObj->activeSelf() ||
      ISFoundCurrent_AITurn()) {
    return false;
  }
  return anyLitDieStillFree(RollDicesArr);
}

void GameManager::takeAllLitDice() {
  if (!mayTakeAllLitDice()) return;
  for (RollDiceController* die : litDiceStillFree(RollDicesArr)) die->RollDiceClick_MouseUpFun();
}
