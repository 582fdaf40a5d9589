#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/rules/odds_position.h"
#include "game/rules/single_player_odds.h"

namespace rules {

// The lowest total the match's computer can have: its first two farkles in a row are free, every
// further one costs a penalty.
inline constexpr int kLowestComputer = -kPenaltySteps * (kRoundCount - kMostStreak);

// Player 1 against the match's computer (power dice off), worked out exactly: the chance of
// winning under perfect play at every start of player 1's turn, by player 1's turns left, farkle
// counter and total, and the computer's counter and total. Worked back from the end of the match
// a round at a time; each round's turns are independent of each other, so they can be shared out
// over threads. Totals are in steps.
class ExactMatchOdds {
 public:
  // Runs jobs 0 to count - 1, each once, in any order and on any threads.
  using ParallelFor = std::function<void(int count, const std::function<void(int)>& job)>;

  struct Options {
    int goal = 0;  // in steps
    FirstMover first = FirstMover::Human;
    // The last rounds worked out; a match is all of them.
    int rounds = kRoundCount;
    // Computer totals below this are read as this. The whole match needs kLowestComputer; a
    // position of the last rounds needs no lower than its own total less a penalty a turn.
    int lowestComputer = kLowestComputer;
    // The same for player 1's totals.
    int lowestBanked = kLowestBanked;
  };

  ExactMatchOdds(const Options& options, const ParallelFor& parallel);

  // At the start of player 1's turn with `turnsLeft` turns to go, this one included.
  double atTurnStart(int turnsLeft, int streak, int banked, int computerStreak, int computer) const;
  // From the first turn of the rounds worked out, every total and counter at 0.
  double atStart() const;
  // The turn starts held, over every round.
  std::size_t states() const;

 private:
  using Level = std::vector<double>;  // by counter, computer counter, computer total, total

  std::size_t index(int streak, int computerStreak, int computer, int banked) const;
  double at(const Level& level, int streak, int computerStreak, int computer, int banked) const;
  Level terminal() const;
  Level computerTurns(const Level& next, const ParallelFor& parallel) const;
  Level playerTurns(int turnsLeft, const Level& after, const ParallelFor& parallel) const;

  Options options_;
  int lowest_;   // player 1's lowest total held
  int highest_;  // a sure win from every position at and above it
  int highestComputer_;
  std::vector<Level> levels_;  // by turns left
};

}  // namespace rules
