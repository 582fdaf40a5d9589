// Banking with the collect button, the farkle's consequences, and the free roll of six fresh
// dice once all six have been set aside.
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/roll_dice_controller.h"
#include "game/match/scene_parts.h"
#include "game/opponent/ai_controller.h"
#include "menus/ui_controller.h"

namespace {
constexpr double kCollectButtonDelay = 0.1;
}  // namespace

using match::computerMode;
using match::player1Moves;
using match::powerDiceOn;
using match::twoPlayerMode;

void GameManager::GeActiveAndDeAvtive_CollectScoreButton() {
  const int turnScore = player1Moves() ? CurrentRoundTotalScore_P1 : CurrentRoundTotalScore_P2;
  const bool canBank = turnScore >= rules::kBankThreshold;
  match::setInteractable(*CollectScoreBtn, canBank);
  if (canBank) {
    GetIntractibleTrue_OrPlayerPwerDice();
  } else {
    GetIntractibleFalse_OrPlayerPwerDice();
  }
}

void GameManager::CollectPoint() {
  if (IsComputerTurnFound) return;
  bankTurn();
}

// The round's score is already on the sheet: banking only clears the table and passes the turn.
void GameManager::bankTurn() {
  if (IsFoundWrongSelectDiceActiveInBoard()) {
    uI_ControllerScript->ShowTextPopAlertMessage(kWrongDiceAlert);
    return;
  }
  resetAllDices();
  resetBoard();
  CurrentLevelTotalpointScore = {};
  CurrentRoundTotalScore_P1 = 0;
  CurrentRoundTotalScore_P2 = 0;
  farkleDustBinController->FirstTimeDiceRoll_FromDestbin = true;
  IsFarkleFound = false;
  IsFreeRollDiceFound = false;
  if (player1Moves()) {
    currentRowFarkleCountP1 = 0;
  } else {
    CurrentRowFarkleCountP2 = 0;
  }
  hideFarkleAndFreeRollBanners();
  TurnUpDater();
  invoke("DelayToFalseCollectButton", kCollectButtonDelay);
  uI_ControllerScript->ButtonClickFun();
}

void GameManager::DelayToFalseCollectButton() {
  GeActiveAndDeAvtive_CollectScoreButton();
  runGameOverCheckOfMode();
}

void GameManager::CheckToPowerServiceOn_IFFarkleCome() {
  farkleThrowOnShow = false;
  // Power dice on, the farkle may still be cancelled; a single player has one farkle minus.
  if (powerDiceOn() && (twoPlayerMode() || !IsFarkleFreePowerSeriveUSed_P1)) {
    GetCollectAndOTherPowerButtonFAlse_WhenFaklePowerUSeSeriveON();
    return;
  }
  if (computerMode() && !player1Moves()) FarkleImageObj->setActive(false);
  GetTemporarySelectShootDices_IF_FarkleFound();
  TurnUpDater();
  runGameOverCheckOfMode();
}

void GameManager::GetCollectAndOTherPowerButtonFAlse_WhenFaklePowerUSeSeriveON() {
  GetIntractibleFalseOnDiceShoot_GetCollectScoreAndPowerButton();
  GetTemporarySelectShootDices_IF_FarkleFound();
  const bool farkleMinusUsed =
      player1Moves() ? IsFarkleFreePowerSeriveUSed_P1 : IsFarkleFreePowerSeriveUSed_P2;
  if (farkleMinusUsed) {
    TurnUpDater();
    return;
  }
  PowerButtonTrueFalse();
  // The computer decides at once whether to take the offer.
  if (computerMode() && !player1Moves()) AIControllerScript->Farkle_MinusFunCall();
}

void GameManager::PowerButtonTrueFalse() {
  FarkleMinusBtn->setActive(true);
  CollectScoreBtn->setActive(false);
  ScoreDoubleBtn->setActive(false);
  Re_RollDiceBtn->setActive(false);
}

// The farkled rows stay on the board until the farkle reset; the dice go back to the cup.
void GameManager::GetTemporarySelectShootDices_IF_FarkleFound() {
  if (NumberOfDiceRollObj_FromBaskitlist.empty()) return;
  resetAllDices();
  for (engine::SceneObject* die : RollDicesArr) {
    die->get<RollDiceController>()->slectStatus = RollDiceController::SlectStatus::Selected;
  }
  restartRows();
}

void GameManager::ResetDicesValueAnd_ResetOtherValue_OnFarkleFound() {
  resetAllDices();
  resetBoard();
  IsFarkleFound = false;
  // The farkle-minus offer still showing means the player declined it by tapping the cup.
  if (powerDiceOn() && FarkleMinusBtn->activeSelf()) TurnUpDater();
  hideFarkleAndFreeRollBanners();
  CollectScoreBtn->setActive(true);
  if (powerDiceOn() && CheckIsPlayerPower_PlayerPrefValueNotZero()) {
    showPowerButtonsAfterFarkleReset();
  }
}

bool GameManager::IsFoundFreeRollDiceFound() {
  if (roundCounter >= kRoundCount || !NumberOfDiceRollObj_FromBaskitlist.empty()) return false;
  FreelRollDiceObj->setActive(true);
  IsFreeRollDiceFound = true;
  match::setInteractable(*Re_RollDiceBtn, false);
  match::setInteractable(*ScoreDoubleBtn, false);
  uI_ControllerScript->FreeRollSoundclipClickFun();
  return true;
}

void GameManager::ResetDicesPosAndValue_OnFreeRollDiceFound() {
  resetAllDices();
  carryTurnRowsIntoFreeRoll();
  resetBoard();
  IsFarkleFound = false;
  match::setInteractable(*CollectScoreBtn, false);
  GetIntractibleFalse_OrPlayerPwerDice();
  FreelRollDiceObj->setActive(false);
}

void GameManager::resetAllDices() {
  for (engine::SceneObject* die : RollDicesArr) {
    auto& controller = *die->get<RollDiceController>();
    die->setLocalPosition({});
    controller.DiceNumber = 0;
    controller.becomePlain();
    die->setActive(false);
  }
}

void GameManager::resetBoard() {
  ResetBoardLevel_AllActiveDicesValue();
  restartRows();
}

void GameManager::restartRows() {
  rollDiceFlipLevel = 0;
  LevelDiceIndexCounter = 0;
  NumberOfDiceRollObj_FromBaskitlist.clear();
  SetAllDicesIntolist_ForFlipRoll();
}

void GameManager::hideFarkleAndFreeRollBanners() {
  FarkleImageObj->setActive(false);
  FreelRollDiceObj->setActive(false);
}
