/*
 * Counts farkles and free rolls while a match runs, and gathers them at its end with the scores,
 * the powers used and the change in player 1's wallet. afterFrame has to see the frames in order,
 * because it compares the flags with those of the frame before. outcome leaves the tally as it is
 * and reads the match, the screen and the stored settings, so it must be called while these still
 * stand.
 */
#include "app/records/match_tally.h"

#include <string>
#include <string_view>

#include "app/records/match_setup.h"
#include "engine/members.h"
#include "engine/setting_writes.h"
#include "engine/ui/image.h"
#include "game/match/game_manager.h"
#include "game/state/app_controller.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"
#include "menus/ui_controller.h"

namespace records {

namespace {

using namespace outcome_keys;
using Mode = AppController::GamePlayMode;

// Single player and player 1 against the computer play from the single-player wallet.
constexpr int kSinglePlayerChips = 500;
constexpr int kSinglePlayerPowerChips = 10;
constexpr int kTwoPlayerChips = 1000;
constexpr int kTwoPlayerPowerChips = 3;

// Index into the tally's arrays; a turn other than PLAYER_1 counts for the second player.
std::size_t moverIndex() {
  return AppController::Player_Turn == AppController::PlayerTurn::PLAYER_1 ? 0 : 1;
}

// A name the match does not have reads as false without any error, so the names passed in must
// follow the match's members letter for letter.
bool flag(GameManager& match, std::string_view name) {
  const engine::Field* field = match.members().findField(name);
  return field != nullptr && field->read().flag;
}

// An unknown name reads as 0, as in flag, and a fraction is cut off.
int number(GameManager& match, std::string_view name) {
  const engine::Field* field = match.members().findField(name);
  return field != nullptr ? static_cast<int>(field->read().number) : 0;
}

// Joins each prefix with "P1" or "P2", so the flag looked up is, for example,
// IsFarkleFreePowerSeriveUSed_P1. The result runs from 0 to 3, one for each kind of power.
int powersOf(GameManager& match, std::string_view player) {
  int used = 0;
  for (std::string_view power :
       {"IsReRollDicePowerServiceUsed_", "IsCurrentScoreDoublePowerSeriveUsed_",
        "IsFarkleFreePowerSeriveUSed_"}) {
    if (flag(match, std::string(power) + std::string(player))) ++used;
  }
  return used;
}

// Scores of 300, 0 and 1050 become "300 0 1050"; no rounds give an empty text.
std::string roundsText(const GameManager::RoundScores& rounds) {
  std::string text;
  for (int score : rounds) {
    if (!text.empty()) text += ' ';
    text += std::to_string(score);
  }
  return text;
}

// The winner is read from the picture on the screen, so the answer means something only after the
// end of the match has set it. That is why outcome asks only for a finished match.
bool player1Won(const UI_Controller& hud) {
  if (AppController::gamePlayMode == Mode::SINGLE_PLAYER) {
    return hud.TrophyImage->picture == hud.WinnerTophySprite;
  }
  const engine::Picture& banner = hud.WinTropyImagesMM->picture;
  return banner == hud.PlayerOneWonSprite || banner == hud.YouWinnerSprite;
}

// Player 1's wallet in the mode: its chips and power chips keys, and what they read as unset.
struct Wallet {
  std::string chipsKey;
  std::string powerChipsKey;
  int chipsWhenUnset = kSinglePlayerChips;
  int powerChipsWhenUnset = kSinglePlayerPowerChips;
};

// The modes other than MULTI_PLAYER share one pair of keys, while MULTI_PLAYER builds its keys
// from player 1's tag.
Wallet player1Wallet() {
  if (AppController::gamePlayMode != Mode::MULTI_PLAYER) {
    return {std::string(PlayerPreManager::ChipsValueKey_SignleMode),
            std::string(PlayerPreManager::PowerChipsValueKey_SignleMode), kSinglePlayerChips,
            kSinglePlayerPowerChips};
  }
  const std::string tag =
      playerTag(AppController::PlayerTurn::PLAYER_1, AppController::gamePlayMode);
  return {twoPlayerWalletKey(PlayerPreManager::ChipsValueKey_MultiPlayer, tag),
          twoPlayerWalletKey(PlayerPreManager::PowerChipsValueKey_MultiPlayer, tag),
          kTwoPlayerChips, kTwoPlayerPowerChips};
}

int storedAtStart(std::span<const engine::SettingWrite> settingsAtStart, const std::string& key,
                  int whenUnset) {
  return engine::intSetting(settingsAtStart, key, whenUnset);
}

}  // namespace

void MatchTally::afterFrame(const GameManager& match) {
  // Only the rise of a flag counts, for the player whose turn it is in that frame: false, true,
  // true, false, true adds 2, not 3.
  if (match.IsFarkleFound && !farkleShown_) ++farkles_[moverIndex()];
  if (match.IsFreeRollDiceFound && !freeRollShown_) ++freeRolls_[moverIndex()];
  // Stored after the comparisons above, which need the flags of the frame before.
  farkleShown_ = match.IsFarkleFound;
  freeRollShown_ = match.IsFreeRollDiceFound;
}

std::vector<engine::SettingWrite> MatchTally::outcome(
    GameManager& match, const UI_Controller& hud, const engine::SettingsStore& settings,
    std::span<const engine::SettingWrite> settingsAtStart, bool finished) const {
  const Wallet wallet = player1Wallet();
  // A wallet not yet stored at the start counts as its unset amount. In single player, nothing
  // stored before and 700 chips now give a gain of 700 - 500 = 200.
  const int chipsBefore = storedAtStart(settingsAtStart, wallet.chipsKey, wallet.chipsWhenUnset);
  const int powerChipsBefore =
      storedAtStart(settingsAtStart, wallet.powerChipsKey, wallet.powerChipsWhenUnset);
  return {
      {kEnd, std::string(finished ? kFinished : kLeft)},
      {kTotal1, number(match, "GrandTotalScorePlayer1")},
      {kTotal2, number(match, "GrandTotalScorePlayer2")},
      {kRounds1, roundsText(GameManager::P1_AllRoundTotalPointScore)},
      {kRounds2, roundsText(GameManager::P2_AllRoundTotalPointScore)},
      {kWon, finished && player1Won(hud) ? 1 : 0},
      {kFarkles1, farkles_[0]},
      {kFarkles2, farkles_[1]},
      {kFreeRolls1, freeRolls_[0]},
      {kFreeRolls2, freeRolls_[1]},
      {kPowers1, powersOf(match, "P1")},
      {kPowers2, powersOf(match, "P2")},
      {kChips, settings.getInt(wallet.chipsKey, wallet.chipsWhenUnset) - chipsBefore},
      {kPowerChips,
       settings.getInt(wallet.powerChipsKey, wallet.powerChipsWhenUnset) - powerChipsBefore},
  };
}

}  // namespace records
