#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/settings_store.h"
#include "menus/match_outcome_keys.h"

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

}  // namespace records
