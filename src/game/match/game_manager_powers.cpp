// What the match asks of the power dice: the power-chip counters, and when the re-roll and
// double-score buttons are shown and pressable. With power dice off the counters read "OFF"
// and the buttons stay hidden.
#include <string>

#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/scene_parts.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"

using match::player1Moves;
using match::powerDiceOn;
using match::twoPlayerMode;

namespace {

using Turn = AppController::PlayerTurn;

constexpr const char* kPowerDiceOff = "OFF";

// The human of a single-player or computer match pays from the single-player wallet; the two
// players of a shared device, and the computer, from the two-player wallet.
int powerChipsOf(Turn player) {
  const AppController::GamePlayMode mode = AppController::gamePlayMode;
  if (player == Turn::PLAYER_1 && mode != AppController::GamePlayMode::MULTI_PLAYER) {
    return PlayerPreManager::GetPowerChipsUSeValue_SPMode();
  }
  return PlayerPreManager::GetPowerChipsUSeValue_MPMode(playerTag(player, mode));
}

std::string counterText(Turn player) {
  return powerDiceOn() ? std::to_string(powerChipsOf(player)) : kPowerDiceOff;
}

}  // namespace

void GameManager::SetPowerDiceSeriveOption() {
  if (twoPlayerMode()) {
    PowerDiceObj_MPObj->setActive(true);
    match::setText(*PowerDiceObj_MPObj->child(0), counterText(Turn::PLAYER_1));
    match::setText(*PowerDiceObj_MPObj->child(1), counterText(Turn::PLAYER_2));
  } else {
    PowerDiceObj_SPObj->setActive(true);
    match::setText(*PowerDiceObj_SPObj->child(0), counterText(Turn::PLAYER_1));
  }
}

bool GameManager::CheckIsPlayerPower_PlayerPrefValueNotZero() {
  return powerChipsOf(AppController::Player_Turn) > 0;
}

void GameManager::GetEnableTrueTwoPowerButtton() {
  if (!powerDiceOn() || IsFreeRollDiceFound || !CheckIsPlayerPower_PlayerPrefValueNotZero()) return;
  Re_RollDiceBtn->setActive(true);
  ScoreDoubleBtn->setActive(true);
}

void GameManager::GetIntractibleTrue_OrPlayerPwerDice() {
  if (!powerDiceOn() || IsFreeRollDiceFound) return;
  const bool reRollUsed =
      player1Moves() ? IsReRollDicePowerServiceUsed_P1 : IsReRollDicePowerServiceUsed_P2;
  const bool doubleUsed = player1Moves() ? IsCurrentScoreDoublePowerSeriveUsed_P1
                                         : IsCurrentScoreDoublePowerSeriveUsed_P2;
  if (!reRollUsed) match::setInteractable(*Re_RollDiceBtn, true);
  if (!doubleUsed) match::setInteractable(*ScoreDoubleBtn, true);
}

void GameManager::GetIntractibleFalse_OrPlayerPwerDice() {
  if (powerDiceOn()) {
    match::setInteractable(*Re_RollDiceBtn, false);
    match::setInteractable(*ScoreDoubleBtn, false);
  } else {
    Re_RollDiceBtn->setActive(false);
    ScoreDoubleBtn->setActive(false);
  }
}

// The farkle reset reads player 1's flags whoever moves next.
void GameManager::showPowerButtonsAfterFarkleReset() {
  if (!IsCurrentScoreDoublePowerSeriveUsed_P1 && !IsFreeRollDiceFound) {
    ScoreDoubleBtn->setActive(true);
  }
  if (!IsReRollDicePowerServiceUsed_P1 && !IsFreeRollDiceFound) Re_RollDiceBtn->setActive(true);
}
