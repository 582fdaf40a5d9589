// The power dice's counters and wallets: the power-chip counters, when the re-roll and
// double-score buttons are shown and pressable, and the payment of a power chip. With power
// dice off the counters read "OFF" and the buttons stay hidden.
#include <string>

#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/scene_parts.h"
#include "game/rules/match_rules.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"
#include "menus/wallet_movement.h"

using match::powerDiceOn;
using match::twoPlayerMode;

namespace {

using Turn = AppController::PlayerTurn;

constexpr const char* kPowerDiceOff = "OFF";
// Child positions of the counters under the power-dice objects; the single-player object uses just
// the first.
constexpr std::size_t kPlayer1Counter = 0;
constexpr std::size_t kPlayer2Counter = 1;

// The human of a single-player or computer match keeps the single-player wallet; the two
// players of a shared device, and the computer, the two-player wallet.
bool paysFromSinglePlayerWallet(Turn player) {
  // Tests for MULTI_PLAYER itself because twoPlayerMode() also counts a computer match. Against
  // the computer, player 1 therefore pays from the single-player wallet and player 2 from the
  // two-player one.
  return player == Turn::PLAYER_1 &&
         AppController::gamePlayMode != AppController::GamePlayMode::MULTI_PLAYER;
}

int powerChipsOf(Turn player) {
  if (paysFromSinglePlayerWallet(player)) return PlayerPreManager::GetPowerChipsUSeValue_SPMode();
  return PlayerPreManager::GetPowerChipsUSeValue_MPMode(
      playerTag(player, AppController::gamePlayMode));
}

// The price goes in as a negative movement, against the same wallet that powerChipsOf reads, so
// charge and display agree.
void chargePowerDie(Turn player) {
  WalletMovement movement;
  if (paysFromSinglePlayerWallet(player)) {
    movement.singlePlayerPowerChips(-rules::kPowerDiePrice);
  } else {
    movement.twoPlayerPowerChips(playerTag(player, AppController::gamePlayMode),
                                 -rules::kPowerDiePrice);
  }
  movement.store();
}

std::string counterText(Turn player) {
  return powerDiceOn() ? std::to_string(powerChipsOf(player)) : kPowerDiceOff;
}

}  // namespace

// A computer match shows both counters on the two-player object, although the human's number comes
// from the single-player wallet.
void GameManager::SetPowerDiceSeriveOption() {
  if (twoPlayerMode()) {
    PowerDiceObj_MPObj->setActive(true);
    match::setText(*PowerDiceObj_MPObj->child(kPlayer1Counter), counterText(Turn::PLAYER_1));
    match::setText(*PowerDiceObj_MPObj->child(kPlayer2Counter), counterText(Turn::PLAYER_2));
  } else {
    PowerDiceObj_SPObj->setActive(true);
    match::setText(*PowerDiceObj_SPObj->child(kPlayer1Counter), counterText(Turn::PLAYER_1));
  }
}

// Asks about whoever Player_Turn names at the moment of the call, so after a turn switch it
// answers for the next player.
bool GameManager::CheckIsPlayerPower_PlayerPrefValueNotZero() {
  return powerChipsOf(AppController::Player_Turn) > 0;
}

// Makes the buttons visible without making them pressable, and does not look at the used flags;
// GetIntractibleTrue_OrPlayerPwerDice handles both.
void GameManager::GetEnableTrueTwoPowerButtton() {
  if (!powerDiceOn() || IsFreeRollDiceFound || !CheckIsPlayerPower_PlayerPrefValueNotZero()) return;
  Re_RollDiceBtn->setActive(true);
  ScoreDoubleBtn->setActive(true);
}

// Unlocks just the powers the mover has not used yet. It neither shows a hidden button nor reads
// the wallet.
void GameManager::GetIntractibleTrue_OrPlayerPwerDice() {
  if (!powerDiceOn() || IsFreeRollDiceFound) return;
  const Turn mover = AppController::Player_Turn;
  if (!reRollUsedBy(mover)) match::setInteractable(*Re_RollDiceBtn, true);
  if (!doubleScoreUsedBy(mover)) match::setInteractable(*ScoreDoubleBtn, true);
}

// With power dice on the buttons stay where they are but cannot be pressed; with them off they
// vanish altogether.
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
  // Nothing is hidden here: a button whose power is used, or any button during a pending free
  // roll, stays as it was.
  if (!IsCurrentScoreDoublePowerSeriveUsed_P1 && !IsFreeRollDiceFound) {
    ScoreDoubleBtn->setActive(true);
  }
  if (!IsReRollDicePowerServiceUsed_P1 && !IsFreeRollDiceFound) Re_RollDiceBtn->setActive(true);
}

// Nothing checks the balance: a pressable power is paid even into the red.
void GameManager::spendPowerChip(Turn player, engine::SceneObject& counter) {
  // The charge comes first so that the counter shows the balance left after it.
  chargePowerDie(player);
  match::setText(counter, std::to_string(powerChipsOf(player)));
}

void GameManager::Player1_USePowerDice_SetPrefsValue() {
  spendPowerChip(Turn::PLAYER_1, *PowerDiceObj_SPObj->child(kPlayer1Counter));
}

// The flag says that player 1 pays, not that the match is single-player; in single-player mode the
// call does nothing. Against the computer, true charges the human's single-player wallet but still
// rewrites the counter on the two-player object.
void GameManager::MultiPlayer_USePowerDice_SetPrefsValue(bool IsinglePlayerUSePowerChips) {
  if (!twoPlayerMode()) return;
  const Turn payer = IsinglePlayerUSePowerChips ? Turn::PLAYER_1 : Turn::PLAYER_2;
  const std::size_t counter = IsinglePlayerUSePowerChips ? kPlayer1Counter : kPlayer2Counter;
  spendPowerChip(payer, *PowerDiceObj_MPObj->child(counter));
}

// Outside the two-player modes the player argument is ignored and player 1 pays.
void GameManager::payPowerChip(Turn player) {
  if (twoPlayerMode()) {
    MultiPlayer_USePowerDice_SetPrefsValue(player == Turn::PLAYER_1);
  } else {
    Player1_USePowerDice_SetPrefsValue();
  }
}

// Returns a reference, so callers both test the flag and raise it through the same call, as
// takeTwoPlayerReRoll does. The two functions below work alike for their powers.
bool& GameManager::reRollUsedBy(Turn player) {
  return player == Turn::PLAYER_1 ? IsReRollDicePowerServiceUsed_P1
                                  : IsReRollDicePowerServiceUsed_P2;
}

bool& GameManager::doubleScoreUsedBy(Turn player) {
  return player == Turn::PLAYER_1 ? IsCurrentScoreDoublePowerSeriveUsed_P1
                                  : IsCurrentScoreDoublePowerSeriveUsed_P2;
}

bool& GameManager::farkleMinusUsedBy(Turn player) {
  return player == Turn::PLAYER_1 ? IsFarkleFreePowerSeriveUSed_P1 : IsFarkleFreePowerSeriveUSed_P2;
}
