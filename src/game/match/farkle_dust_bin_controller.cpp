/*
 * Turns a tap on the object into a throw of the dice, in two steps. RollDicesFun decides whether a
 * roll may happen and switches the cup animation on; GetAnimatiorOff_AndThroudDices, a separate
 * operation, then throws the dice through the match and switches the animation off. The first roll
 * after start skips the checks on selected dice that later rolls must pass.
 */
#include "game/match/farkle_dust_bin_controller.h"

#include "engine/animator.h"
#include "game/match/game_manager.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

namespace {
constexpr const char* kSelectDiceAlert = "SELECT DICE ";
}  // namespace

void FarkleDustBinController::describe(engine::Members& members) {
  members.field(MEMBER(FirstTimeDiceRoll_FromDestbin))
      .field(MEMBER(uI_ControllerScript))
      .field(MEMBER(IsFreeRollSeriveAtive))
      .operation("RollDicesFun", this, &FarkleDustBinController::RollDicesFun)
      .operation("GetAnimatiorOff_AndThroudDices", this,
                 &FarkleDustBinController::GetAnimatiorOff_AndThroudDices)
      .operation("DiceRollEffectSound", this, &FarkleDustBinController::DiceRollEffectSound)
      .operation("ShootDiceSoundEffectFun", this,
                 &FarkleDustBinController::ShootDiceSoundEffectFun);
}

void FarkleDustBinController::start() { FirstTimeDiceRoll_FromDestbin = true; }

void FarkleDustBinController::onPointerUp() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  // On the AI's turn a tap only shows the turn message.
  if (match->ISFoundCurrent_AITurn()) {
    match->ShowCurrrentAITurnPopUpText();
    return;
  }
  if (match->showsFarkleThrow()) return;
  RollDicesFun();
}

// Also registered as an operation, and a call by that name does not pass the turn and farkle
// checks, which are made in onPointerUp.
void FarkleDustBinController::RollDicesFun() {
  if (!AppController::IsTileClickSeriveOn) return;
  // Nothing has been thrown yet, so there is no selection to check; clearing the flag sends the
  // next roll through the checks below.
  if (FirstTimeDiceRoll_FromDestbin) {
    IsFreeRollSeriveAtive = false;
    setCupPlay(true);
    FirstTimeDiceRoll_FromDestbin = false;
    return;
  }
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (!match->IsFoundShootDicesSelectOnDiceClick()) {
    uI_ControllerScript->ShowTextPopAlertMessage(kSelectDiceAlert);
    return;
  }
  // With no unselected dice left, only a free roll lets the throw go on; otherwise the tap ends
  // without a message.
  if (!match->IsFoundRemaingUnSelectedRollDiceAvaible() && !match->IsFreeRollDiceFound) return;
  IsFreeRollSeriveAtive = match->IsFreeRollDiceFound;
  if (match->IsFoundWrongSelectDiceActiveInBoard()) {
    uI_ControllerScript->ShowTextPopAlertMessage(GameManager::kWrongDiceAlert);
    return;
  }
  // Runs only after every refusal above, so a refused roll leaves the thrown dice where they are.
  match->ResetAllRollDicePosAndEnableFalse_BeforeReRollDices();
  // Declining the farkle-minus offer in the last turn ends the match inside that reset.
  if (!AppController::IsTileClickSeriveOn) return;
  setCupPlay(true);
}

void FarkleDustBinController::GetAnimatiorOff_AndThroudDices() {
  GameManager::GM_INSTANCE->DiceShoot_NumberOfDiceShootRandomly_FromCupClikRoll();
  setCupPlay(false);
}

void FarkleDustBinController::DiceRollEffectSound() {
  uI_ControllerScript->DiceRollSoundclipClickFun();
}

void FarkleDustBinController::ShootDiceSoundEffectFun() {
  uI_ControllerScript->DiceShootSoundPlayFun();
}

void FarkleDustBinController::setCupPlay(bool playing) {
  object().get<engine::Animator>()->setBool(kCupPlay, playing);
}
