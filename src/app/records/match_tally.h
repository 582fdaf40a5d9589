#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/settings_store.h"

class GameManager;
class UI_Controller;

namespace records {

// What a match came to, as its record keeps it: the totals and round scores, who won, what each
// player farkled, rolled free and powered, and what the wallet gained or lost. Counted the same
// way while a match is recorded and while it is replayed, so that the two can be compared.
class MatchTally {
 public:
  // Each frame of the match, to see farkles and free rolls come.
  void afterFrame(const GameManager& match);

  // `settingsAtStart` are the stored values the match started from; `finished` tells a match
  // played to its end from one left before it.
  std::vector<engine::SettingWrite> outcome(GameManager& match, const UI_Controller& hud,
                                            const engine::SettingsStore& settings,
                                            std::span<const engine::SettingWrite> settingsAtStart,
                                            bool finished) const;

 private:
  static constexpr std::size_t kPlayers = 2;
  std::array<int, kPlayers> farkles_{};
  std::array<int, kPlayers> freeRolls_{};
  bool farkleShown_ = false;
  bool freeRollShown_ = false;
};

// The names of the outcome's values (docs/records.md lists them).
namespace outcome_keys {
inline constexpr const char* kEnd = "end";  // "finished" or "left"
inline constexpr const char* kTotal1 = "total1";
inline constexpr const char* kTotal2 = "total2";
inline constexpr const char* kRounds1 = "rounds1";  // the ten round scores, space-separated
inline constexpr const char* kRounds2 = "rounds2";
inline constexpr const char* kWon = "won";  // 1 when player 1 won
inline constexpr const char* kFarkles1 = "farkles1";
inline constexpr const char* kFarkles2 = "farkles2";
inline constexpr const char* kFreeRolls1 = "freeRolls1";
inline constexpr const char* kFreeRolls2 = "freeRolls2";
inline constexpr const char* kPowers1 = "powers1";
inline constexpr const char* kPowers2 = "powers2";
inline constexpr const char* kChips = "chips";  // player 1's chips after less before
inline constexpr const char* kPowerChips = "powerChips";
inline constexpr const char* kFinished = "finished";
inline constexpr const char* kLeft = "left";
}  // namespace outcome_keys

}  // namespace records
