#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/rules/match_rules.h"
#include "game/rules/throw_table.h"

namespace rules {

inline constexpr int kBankSteps = kBankThreshold / kPointStep;

// The chances of winning inside one turn, worked back from how the turn can end. bank[t] is the
// chance after banking a turn score of t steps (read from kBankSteps on); a higher turn score
// than the last entry is worth the last entry, which must be the best the player can still
// reach there. farkle is the chance after a farkle.
class TurnOdds {
 public:
  // Room for turn scores up to `mostSteps`, so that solving never allocates.
  explicit TurnOdds(int mostSteps = 0);

  void solve(std::span<const double> bank, double farkle);

  // About to throw `dice` with a turn score of `steps`.
  double throwing(int dice, int steps) const;
  // After a keep, with `diceLeft` for the next throw: the better of throwing and banking.
  double standing(int diceLeft, int steps) const;

 private:
  std::size_t at(int dice, int steps) const;
  void reserve(int mostSteps);

  const ThrowTable& throws_;
  std::vector<double> throwing_;  // by turn score, then dice
  std::vector<double> standing_;  // the same, with room above the top for the longest keep
  int top_ = 0;
  double topValue_ = 0.0;
};

}  // namespace rules
