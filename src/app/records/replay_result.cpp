/*
 * Turns a match's set-up and outcome settings into one line of text. The set-up gives the mode,
 * the names and the goal; the outcome gives the totals, how the match ended and who won. The mode
 * is settled first, since a single player is measured against the goal and two sides against each
 * other. In both cases an unfinished match is reported before kWon is read.
 */
#include "app/records/replay_result.h"

#include <fmt/format.h>

#include "engine/setting_writes.h"
#include "game/state/app_controller.h"
#include "menus/match_outcome_keys.h"
#include "menus/player_names.h"

namespace records {

namespace {

constexpr const char* kComputer = "THE COMPUTER";

bool singlePlayer(std::span<const engine::SettingWrite> setup) {
  return engine::textSetting(setup, outcome_keys::kMode) ==
         AppController::modeName(AppController::GamePlayMode::SINGLE_PLAYER);
}

std::string secondName(std::span<const engine::SettingWrite> setup) {
  // Against the computer a second name in the set-up is passed over.
  if (engine::textSetting(setup, outcome_keys::kMode) ==
      AppController::modeName(AppController::GamePlayMode::VsCOMPUTER)) {
    return kComputer;
  }
  return player_names::typedOr(engine::textSetting(setup, outcome_keys::kName2),
                               player_names::kPlayer2);
}

}  // namespace

std::string replayResult(std::span<const engine::SettingWrite> setup,
                         std::span<const engine::SettingWrite> outcome) {
  const std::string first = player_names::typedOr(engine::textSetting(setup, outcome_keys::kName1),
                                                  player_names::kPlayer1);
  const int total1 = engine::intSetting(outcome, outcome_keys::kTotal1);
  const int total2 = engine::intSetting(outcome, outcome_keys::kTotal2);
  const bool finished = engine::textSetting(outcome, outcome_keys::kEnd) == outcome_keys::kFinished;
  if (singlePlayer(setup)) {
    const int goal = engine::intSetting(setup, outcome_keys::kGoal);
    if (!finished) return fmt::format("GIVEN UP AT {} OF {}", total1, goal);
    const bool won = engine::intSetting(outcome, outcome_keys::kWon) == 1;
    return fmt::format("{} {}: {} OF {}", first, won ? "WON" : "LOST", total1, goal);
  }
  if (!finished) return fmt::format("GIVEN UP AT {} TO {}", total1, total2);
  // Equal totals end here, so kWon below only has to tell the first side from the second.
  if (total1 == total2) return fmt::format("A TIE AT {}", total1);
  // Any value but 1 gives the win to the second side. The winner's total is printed first: totals
  // of 3000 and 4500 with kWon at 0 end in "WON, 4500 TO 3000".
  const bool firstWon = engine::intSetting(outcome, outcome_keys::kWon) == 1;
  return firstWon ? fmt::format("{} WON, {} TO {}", first, total1, total2)
                  : fmt::format("{} WON, {} TO {}", secondName(setup), total2, total1);
}

}  // namespace records
