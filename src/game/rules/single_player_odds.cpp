/*
 * Works out the chance of winning alone from each turn start, filling a table backwards from no
 * turns left. A row stands for the turns left and the farkle counter, a column for the steps the
 * banked total is ahead of the goal, negative when short. `buildMore` solves one row per call from
 * rows already made, and `atTurnStart` reads them back.
 */
#include "game/rules/single_player_odds.h"

#include <algorithm>

namespace rules {

namespace {
constexpr int kStreaks = kMostStreak + 1;
}  // namespace

// Farkles already on the counter count towards the next penalty: 4 turns left with a counter of 2
// are reckoned as 6 farkles.
int mostPenalties(int turnsLeft, int streak) { return (turnsLeft + streak) / kFarklesForPenalty; }

int sureWin(int turnsLeft, int streak) { return kPenaltySteps * mostPenalties(turnsLeft, streak); }

SinglePlayerOdds::SinglePlayerOdds(int largestGoal, Building building)
    : lowest_(kLowestBanked - largestGoal / kPointStep),
      highest_(sureWin(kRoundCount, kMostStreak)),
      values_(static_cast<std::size_t>(kRows * (highest_ - lowest_ + 1))) {
  if (building == Building::Now) {
    while (!buildMore()) {
    }
  }
}

// Rows in the order they need each other: every turn start reads only rows with fewer turns left.
bool SinglePlayerOdds::buildMore() {
  if (ready()) return true;
  // With counters 0 to 2, row 7 is 2 turns left at counter 1.
  const int row = built_.load(std::memory_order_relaxed);
  solveTurns(row / kStreaks, row % kStreaks);
  // The work space is the largest part by far and no query needs it.
  if (row + 1 == kRows) lanes_ = {};
  // The count rises only after the row is written, and the release order lets a thread that reads
  // it with acquire see those values too.
  built_.store(row + 1, std::memory_order_release);
  return ready();
}

std::size_t SinglePlayerOdds::index(int turnsLeft, int streak, int ahead) const {
  return static_cast<std::size_t>((turnsLeft * kStreaks + streak) * (highest_ - lowest_ + 1) +
                                  (ahead - lowest_));
}

double SinglePlayerOdds::atTurnStart(int turnsLeft, int streak, int ahead) const {
  // Tested first, so that a lead past the last column never reaches the index.
  if (ahead >= sureWin(turnsLeft, streak)) return 1.0;
  if (turnsLeft == 0) return 0.0;
  return values_[index(turnsLeft, streak, std::max(ahead, lowest_))];
}

double SinglePlayerOdds::turnEnd(int turnsLeft, int streak, int ahead, int leastTop,
                                 std::vector<double>& bank) const {
  const int after = turnsLeft - 1;
  // Reaches at least to the bank that makes the win sure, so the chances past the end are all 1.
  const int top = std::max({kBankSteps, sureWin(after, 0) - ahead, leastTop});
  bank.resize(static_cast<std::size_t>(top + 1));
  for (int steps = 0; steps <= top; ++steps) {
    bank[static_cast<std::size_t>(steps)] = atTurnStart(after, 0, ahead + steps);
  }
  return streak == kMostStreak ? atTurnStart(after, 0, ahead - kPenaltySteps)
                               : atTurnStart(after, streak + 1, ahead);
}

// Every turn start of one row of the table at once, as lanes of one pass.
void SinglePlayerOdds::solveTurns(int turnsLeft, int streak) {
  const int sure = sureWin(turnsLeft, streak);
  for (int ahead = lowest_; ahead <= highest_; ++ahead) {
    values_[index(turnsLeft, streak, ahead)] = ahead >= sure ? 1.0 : 0.0;
  }
  if (turnsLeft == 0) return;
  const auto lanes = static_cast<std::size_t>(sure - lowest_);
  if (lanes == 0) return;
  // All lanes share one list: lane 3 banking 20 steps finds its chance at entry 23. The extra
  // `kBankSteps` entries let the last lane bank the threshold.
  std::vector<double> bank(lanes + kBankSteps);
  for (std::size_t at = 0; at < bank.size(); ++at) {
    bank[at] = atTurnStart(turnsLeft - 1, 0, lowest_ + static_cast<int>(at));
  }
  std::vector<double> farkle(lanes);
  std::vector<double> ending;
  for (std::size_t lane = 0; lane < lanes; ++lane) {
    farkle[lane] = turnEnd(turnsLeft, streak, lowest_ + static_cast<int>(lane), 0, ending);
  }
  lanes_.solve(lowest_, bank, farkle,
               std::span(values_).subspan(index(turnsLeft, streak, lowest_), lanes));
}

}  // namespace rules
