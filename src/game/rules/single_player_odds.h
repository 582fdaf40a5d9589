#pragma once

#include <atomic>
#include <vector>

#include "game/rules/turn_lanes.h"

namespace rules {

// A farkle penalty in steps, and the most farkles the counter holds before it.
inline constexpr int kPenaltySteps = -kFarklePenalty / kPointStep;
inline constexpr int kMostStreak = kFarklesForPenalty - 1;
// The lowest banked total a player can have: a penalty every third turn.
inline constexpr int kLowestBanked = -kPenaltySteps * (kRoundCount / kFarklesForPenalty);

// The most penalties a player with this counter can still take in so many turns.
int mostPenalties(int turnsLeft, int streak);

// Alone against a goal: the chance of ending the last turn with at least the goal, under perfect
// play, at every turn start. Only the distance to the goal matters, so one table serves every
// goal up to the largest it was made for; `ahead` is the banked total less the goal, in steps
// (negative while short of it). A player so far ahead that no run of penalties can pull them
// below the goal has won already.
class SinglePlayerOdds {
 public:
  // Later: the tables are made a row at a time by buildMore, so that a frame loop can spread
  // them over frames, or a thread make them while others wait for `ready`.
  enum class Building { Now, Later };

  explicit SinglePlayerOdds(int largestGoal, Building building = Building::Now);

  // Makes one more row (turns left and counter) of the tables; true once they are complete. One
  // thread at a time; any thread may ask `ready`, and once it is true read the tables.
  bool buildMore();
  bool ready() const { return built_.load(std::memory_order_acquire) == kRows; }

  // turnsLeft counts this turn too; 0 means the match is over.
  double atTurnStart(int turnsLeft, int streak, int ahead) const;
  // How a turn that starts here can end: bank[t] after banking a turn score of t steps, sized so
  // that its last entry is a sure win and it reaches at least `leastTop`; returns the chance
  // after a farkle.
  double turnEnd(int turnsLeft, int streak, int ahead, int leastTop,
                 std::vector<double>& bank) const;
  // The lowest `ahead` the tables hold; any lower is read as this.
  int lowestAhead() const { return lowest_; }

 private:
  void solveTurns(int turnsLeft, int streak);
  std::size_t index(int turnsLeft, int streak, int ahead) const;

  static constexpr int kRows = (kRoundCount + 1) * (kMostStreak + 1);

  int lowest_;
  int highest_;
  std::atomic<int> built_ = 0;
  std::vector<double> values_;  // by turns left, counter, distance to the goal
  TurnLanes lanes_;
};

// The distance to the goal from which the player has won whatever happens.
int sureWin(int turnsLeft, int streak);

}  // namespace rules
