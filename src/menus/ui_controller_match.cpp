// The menu controller's side of a match: settling the wallets at game over and on surrender, the
// turn glow, the pop-up alert and the match's sound effects.
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/runtime.h"
#include "menus/hud_parts.h"
#include "menus/match_stakes.h"
#include "menus/player_names.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"
#include "menus/ui_controller.h"
#include "menus/wallet_change.h"
#include "menus/wallet_movement.h"

namespace {

using Mode = AppController::GamePlayMode;
using Turn = AppController::PlayerTurn;

constexpr double kAlertSeconds = 1.0;
constexpr const char* kHideAlert = "DealyToEnableFaslePopuptextAlertObj";
constexpr const char* kGoalSeparator = "/";

// Whatever a match pays, it pays as one movement: a prize's chips and power chips, or both sides
// of a two-player bet, reach the store together.
void payMatchPrize() {
  WalletMovement()
      .singlePlayerChips(AppController::CurrentPrizeValue)
      .singlePlayerPowerChips(AppController::CurrentPrizePowerValue2)
      .store();
}

void chargeStake() {
  WalletMovement().singlePlayerChips(-std::int64_t{AppController::CurrrtBetValue}).store();
}

void settleBetBetween(Turn winner, Turn loser) {
  const std::int64_t stake = AppController::CurrrtBetValue;
  WalletMovement()
      .twoPlayerChips(playerTag(winner, AppController::gamePlayMode),
                      match_stakes::kWinnerStakes * stake)
      .twoPlayerChips(playerTag(loser, AppController::gamePlayMode), -stake)
      .store();
}

void show(engine::TextLabel& label, int number) { label.text = std::to_string(number); }

// One wallet as a game-over dialog shows it.
struct Balances {
  int chips;
  int powerChips;
};

Balances singlePlayerBalances() {
  return {PlayerPreManager::GetChipsValue_SignleMode(),
          PlayerPreManager::GetPowerChipsUSeValue_SPMode()};
}

Balances twoPlayerBalances(Turn player) {
  const std::string tag = playerTag(player, AppController::gamePlayMode);
  return {PlayerPreManager::GetChipsValue_MultiPlayerMode(tag),
          PlayerPreManager::GetPowerChipsUSeValue_MPMode(tag)};
}

// Player 1's column of the two-player dialog shows the wallet that was settled: the two-player
// side with two players, the single-player wallet against the computer.
Balances playerOneBalances() {
  return AppController::gamePlayMode == Mode::MULTI_PLAYER ? twoPlayerBalances(Turn::PLAYER_1)
                                                           : singlePlayerBalances();
}

// The new balances, each with what the result changed beside it.
void showBalances(engine::TextLabel& chips, engine::TextLabel& powerChips, Balances before,
                  Balances after) {
  show(chips, after.chips);
  show(powerChips, after.powerChips);
  hud_parts::balanceChange(chips.object()).text =
      wallet_change::text(before.chips, after.chips, wallet_change::kChips);
  hud_parts::balanceChange(powerChips.object()).text =
      wallet_change::text(before.powerChips, after.powerChips, wallet_change::kPowerChips);
}

}  // namespace

// --- Turn glow and pop-up alert -----------------------------------------------------------

void UI_Controller::SetCurrentPlayerTurnFaceGlowValue(AppController::PlayerTurn CurrentPlayerTurn) {
  bool playerOne = CurrentPlayerTurn == Turn::PLAYER_1;
  hud_parts::turnGlow(*P1AvatarCircle).setActive(playerOne);
  hud_parts::turnGlow(*P2AvatarCircle).setActive(!playerOne);
}

// A second message within the second only swaps the text: the first call's hide still ends it.
void UI_Controller::ShowTextPopAlertMessage(const std::string& stMessage) {
  hud_parts::alertText(*PopUpAlertMessgTextObj).text = stMessage;
  PopUpAlertMessgTextObj->setActive(true);
  invoke(kHideAlert, kAlertSeconds);
}

void UI_Controller::DealyToEnableFaslePopuptextAlertObj() {
  PopUpAlertMessgTextObj->setActive(false);
}

// --- Sound effects ------------------------------------------------------------------------

void UI_Controller::playClip(const engine::SoundClip& clip) { aduiosSource->playOneShot(clip); }

void UI_Controller::ButtonClickFun() { playClip(ButtonClickclip); }
void UI_Controller::CupTapSoundClickFun() { playClip(CupTapSoundclip); }
void UI_Controller::DiceRollSoundclipClickFun() { playClip(DiceRollSoundclip); }
void UI_Controller::DiceShootSoundPlayFun() { playClip(DiceShootSoundclip); }
void UI_Controller::DiceclickclipClickFun() { playClip(Diceclickclip); }
void UI_Controller::FArkleSoundclipClickFun() { playClip(FArkleSoundclip); }
void UI_Controller::FreeRollSoundclipClickFun() { playClip(FreeRollSoundclip); }
void UI_Controller::GameFaildSoundclipClickFun() { playClip(GameFaildSoundclip); }
void UI_Controller::GameOverSoundclipClickFun() { playClip(GameOverSoundclip); }
void UI_Controller::PowerUseSoundclipClickFun() { playClip(PowerUseSoundclip); }
void UI_Controller::RoundUpSoundclipFun() { playClip(RoundUpSoundclip); }

// --- Single-player game over --------------------------------------------------------------

// Nothing was taken at the start, so a win pays the prize on top and a loss costs the stake once.
void UI_Controller::GameOverDialoge_SinglePlayer(bool IsWinnerFound, int pr_TotalGainGaols) {
  const Balances before = singlePlayerBalances();
  if (IsWinnerFound) {
    TrophyImage->picture = WinnerTophySprite;
    WinTrophyImages->picture = YouWinnerSprite;
    playClip(GameOverSoundclip);
    payMatchPrize();
  } else {
    TrophyImage->picture = LossTrophySprite;
    WinTrophyImages->picture = YouLossSprite;
    playClip(GameFaildSoundclip);
    chargeStake();
  }
  PlayerNametext->text =
      player_names::typedOr(AppController::P1InputNameSt, player_names::kPlayer1);
  showBalances(*TotalChipstext, *TotalPowerChipsText, before, singlePlayerBalances());
  show(*TotalMatch_GainScore, pr_TotalGainGaols);
  currentTotalGaolsText->text =
      fmt::format("{}{}", kGoalSeparator, AppController::CurrentGoalValue);
  GameOverDialoge_SP->setActive(true);
}

// --- Two-player game over -----------------------------------------------------------------

// The goal flag is passed for the dialog's callers' sake; only the winner decides the money.
void UI_Controller::GameOverDialoge_Multiplayer(bool IsSinglePalyerAchivedGoal_WithAIPlay,
                                                bool IsPlayer1Winner, int pr_P1_TotalGainGaols,
                                                int pr_P2_TotalGainGaols) {
  (void)IsSinglePalyerAchivedGoal_WithAIPlay;
  const Balances p1Before = playerOneBalances();
  const Balances p2Before = twoPlayerBalances(Turn::PLAYER_2);
  settleTwoPlayerWallet(IsPlayer1Winner);
  SetVsComputerInputNameActive();
  show(*CurrentGoalTextMM, AppController::CurrentGoalValue);
  showTwoPlayerColumns(pr_P1_TotalGainGaols, pr_P2_TotalGainGaols);
  showBalances(*P1_TotalChipsTextMM, *P1_TotalPowerChipsTextMM, p1Before, playerOneBalances());
  showBalances(*P2_TotalChipsTextMM, *P2_TotalPowerChipsTextMM, p2Before,
               twoPlayerBalances(Turn::PLAYER_2));
  GameOverDialoge_MP->setActive(true);
  playClip(GameOverSoundclip);
}

void UI_Controller::settleTwoPlayerWallet(bool IsPlayer1Winner) {
  switch (AppController::gamePlayMode) {
    case Mode::MULTI_PLAYER: {
      WinTropyImagesMM->picture = IsPlayer1Winner ? PlayerOneWonSprite : PlayerTwoWonSprite;
      Turn winner = IsPlayer1Winner ? Turn::PLAYER_1 : Turn::PLAYER_2;
      Turn loser = IsPlayer1Winner ? Turn::PLAYER_2 : Turn::PLAYER_1;
      settleBetBetween(winner, loser);
      return;
    }
    case Mode::VsCOMPUTER:
      WinTropyImagesMM->picture = IsPlayer1Winner ? YouWinnerSprite : YouLossSprite;
      if (IsPlayer1Winner) {
        payMatchPrize();
      } else {
        chargeStake();
      }
      return;
    case Mode::SINGLE_PLAYER:
      return;
  }
}

// Each column shows its player's avatar and total; the balances follow with their changes.
void UI_Controller::showTwoPlayerColumns(int pr_P1_TotalGainGaols, int pr_P2_TotalGainGaols) {
  P1_AvatarImageMM->picture = p1AvatarImage->picture;
  show(*P1_CurrentGainTotalGoalsTextMM, pr_P1_TotalGainGaols);
  P2_AvatarImageMM->picture = p2AvatarImage->picture;
  show(*P2_CurrentGainTotalGoalsTextMM, pr_P2_TotalGainGaols);
}

// The computer mode has its own name plates: each plate's picture goes and its child shows.
void UI_Controller::SetVsComputerInputNameActive() {
  if (AppController::gamePlayMode != Mode::VsCOMPUTER) return;
  for (engine::Image* plate : {P1_NameImageMM, P2_NameImageMM}) {
    plate->setEnabled(false);
    hud_parts::computerPlate(plate->object()).setActive(true);
  }
}

// --- Surrender ----------------------------------------------------------------------------

// Surrender always costs the single-player purse, whatever the mode. Once a game-over dialog is
// up the match is already settled, so a surrender then would charge a finished match twice.
void UI_Controller::SurrenderGame() {
  if (GameOverDialoge_SP->activeSelf() || GameOverDialoge_MP->activeSelf()) return;
  chargeStake();
  ButtonClickFun();
  runtime().loadScene(kMainMenuScene);
}
