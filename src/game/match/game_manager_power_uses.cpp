// The three powers a player presses: re-roll (six fresh dice, the turn's points kept), double
// score (the round doubled and banked) and farkle minus (the farkle cancelled and the turn
// passed). Each leaves its mark on the player's round; the computer uses the same steps.
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/roll_dice_controller.h"
#include "game/match/round_field.h"
#include "game/match/scene_parts.h"
#include "menus/ui_controller.h"

using match::computerMode;
using match::twoPlayerMode;

namespace {

using Turn = AppController::PlayerTurn;

constexpr const char* kReRollMark = " +R ";
constexpr const char* kDoubleScoreMark = " x2 ";
constexpr const char* kFarkleMinusMark = " -F ";

}  // namespace

// --- Re-roll ------------------------------------------------------------------------------

void GameManager::ReRollDiceSerive_ButtonFun() {
  if (IsComputerTurnFound) return;
  prepareReRoll();
  if (twoPlayerMode()) {
    takeTwoPlayerReRoll(AppController::Player_Turn);
  } else {
    // A single player may re-roll again whenever the button comes back.
    appendPowerMark(Turn::PLAYER_1, kReRollMark);
    Re_RollDiceBtn->setActive(false);
    match::setInteractable(*CollectScoreBtn, false);
    match::setInteractable(*ScoreDoubleBtn, false);
    IsFreeRollDiceFound = true;
    Player1_USePowerDice_SetPrefsValue();
  }
  throwReRoll();
}

// Every die counts as set aside, so the roll request lets the throw through.
void GameManager::prepareReRoll() {
  IsFarkleFound = false;
  for (engine::SceneObject* die : RollDicesArr) {
    die->get<RollDiceController>()->slectStatus = RollDiceController::SlectStatus::Selected;
  }
}

// Free in the two-player modes, once per player.
void GameManager::takeTwoPlayerReRoll(Turn player) {
  if (reRollUsedBy(player)) return;
  appendPowerMark(player, kReRollMark);
  match::setInteractable(*Re_RollDiceBtn, false);
  match::setInteractable(*CollectScoreBtn, false);
  match::setInteractable(*ScoreDoubleBtn, false);
  reRollUsedBy(player) = true;
  IsFreeRollDiceFound = true;
}

// With the free roll pending, the roll request clears the board and throws all six dice.
void GameManager::throwReRoll() {
  if (IsReRollDicePowerServiceUsed_P1 && IsReRollDicePowerServiceUsed_P2) {
    Re_RollDiceBtn->setActive(false);
  }
  rollDiceFlipLevel = 0;
  LevelDiceIndexCounter = 0;
  farkleDustBinController->RollDicesFun();
}

// --- Double score -------------------------------------------------------------------------

void GameManager::DoubleScoreButtonFun() {
  if (IsComputerTurnFound) return;
  // The bank that follows would refuse a row with a die that scores nothing; the power must
  // not be marked and paid for a doubling that the next placement would undo.
  if (IsFoundWrongSelectDiceActiveInBoard()) {
    uI_ControllerScript->ShowTextPopAlertMessage(kWrongDiceAlert);
    return;
  }
  if (twoPlayerMode()) {
    doubleAndBank(AppController::Player_Turn);
  } else {
    appendPowerMark(Turn::PLAYER_1, kDoubleScoreMark);
    ScoreDoubleBtn->setActive(false);
    match::setInteractable(*CollectScoreBtn, false);
    match::setInteractable(*Re_RollDiceBtn, false);
    IsDoubleScorePowerFound = true;
    IsCurrentScoreDoublePowerSeriveUsed_P1 = true;
    ShowCurrentRound_DoubleTotalScore__Player1();
    CollectPoint();
    Player1_USePowerDice_SetPrefsValue();
  }
  hideDoubleScoreWhenBothUsed();
}

// The mark and the doubling land on the round just played: both come before the bank passes
// the turn.
void GameManager::doubleAndBank(Turn player) {
  if (doubleScoreUsedBy(player)) return;
  appendPowerMark(player, kDoubleScoreMark);
  match::setInteractable(*ScoreDoubleBtn, false);
  match::setInteractable(*CollectScoreBtn, false);
  match::setInteractable(*Re_RollDiceBtn, false);
  doubleScoreUsedBy(player) = true;
  IsDoubleScorePowerFound = true;
  if (player == Turn::PLAYER_1) {
    ShowCurrentRound_DoubleTotalScore__Player1();
  } else {
    ShowCurrentRound_DoubleTotalScore__Player2();
  }
  // The bank without the refusal of the computer's turn: a person's press has already been
  // refused then, and the computer banks through it too.
  bankTurn();
  MultiPlayer_USePowerDice_SetPrefsValue(player == Turn::PLAYER_1);
}

void GameManager::hideDoubleScoreWhenBothUsed() {
  if (IsCurrentScoreDoublePowerSeriveUsed_P1 && IsCurrentScoreDoublePowerSeriveUsed_P2) {
    ScoreDoubleBtn->setActive(false);
  }
}

// --- Farkle minus -------------------------------------------------------------------------

void GameManager::FarkleMinusPowerButtonFun() {
  if (IsComputerTurnFound) return;
  cancelFarkle(AppController::Player_Turn);
  ResetFArkle_BoardAppearValue();
}

// The round shows the turn's points as they stood before the farkle again.
void GameManager::cancelFarkle(Turn player) {
  if (farkleMinusUsedBy(player)) return;
  IsFarkleFound = false;
  farkleMinusUsedBy(player) = true;
  if (player == Turn::PLAYER_1) {
    ShowCurrentRoundTotalScore_Player1();
  } else {
    ShowCurrentRoundTotalScore_Player2();
  }
  FarkleMinusBtn->setActive(false);
  appendPowerMark(player, kFarkleMinusMark);
  if (player == Turn::PLAYER_2 && computerMode()) IsAI_CurrentRowFarkleCountFound = false;
  payPowerChip(player);
}

void GameManager::ResetFArkle_BoardAppearValue() {
  hideFarkleAndFreeRollBanners();
  resetAllDices();
  resetBoard();
  farkleDustBinController->FirstTimeDiceRoll_FromDestbin = true;
  TurnUpDater();
  CollectScoreBtn->setActive(true);
  match::setInteractable(*CollectScoreBtn, false);
  // Rewriting the cancelled round may have made the powers pressable for the player who
  // farkled; the next player starts with nothing set aside.
  GetIntractibleFalse_OrPlayerPwerDice();
  if (CheckIsPlayerPower_PlayerPrefValueNotZero()) showPowerButtonsAfterFarkleMinus();
  uI_ControllerScript->PowerUseSoundclipClickFun();
}

// In the two-player modes these tests read player 2's flags whoever moves next.
void GameManager::showPowerButtonsAfterFarkleMinus() {
  if (twoPlayerMode()) {
    if (!IsCurrentScoreDoublePowerSeriveUsed_P2) {
      ScoreDoubleBtn->setActive(true);
    } else if (IsCurrentScoreDoublePowerSeriveUsed_P1) {
      ScoreDoubleBtn->setActive(false);
    }
    if (IsReRollDicePowerServiceUsed_P2) {
      Re_RollDiceBtn->setActive(false);
    } else if (!IsFreeRollDiceFound) {
      Re_RollDiceBtn->setActive(true);
    }
    return;
  }
  if (!IsCurrentScoreDoublePowerSeriveUsed_P1 && !IsDoubleScorePowerFound) {
    ScoreDoubleBtn->setActive(true);
  }
  if (!IsReRollDicePowerServiceUsed_P1 && !IsFreeRollDiceFound) Re_RollDiceBtn->setActive(true);
}

void GameManager::appendPowerMark(Turn player, const char* mark) {
  // The sheet closes with the last round.
  if (roundCounter >= kRoundCount) return;
  std::vector<engine::SceneObject*>& fields = player == Turn::PLAYER_1
                                                  ? P1_ShowRoundFieldTextDataArryObj
                                                  : P2_ShowRoundFieldTextDataArryObj;
  round_field::marks(*fields[static_cast<std::size_t>(roundCounter)]).text += mark;
}
