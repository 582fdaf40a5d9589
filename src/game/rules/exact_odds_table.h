#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/rules/exact_match_odds.h"

namespace rules {

// Player 1's exact chances against the computer at the start of every turn, for one goal and one
// order of moving, packed small enough to ship with the game. Each chance is held in
// kTableBits and predicted from its neighbours (one point less, one computer point less); only
// the difference is stored, in a Rice code. Computer totals below kLowestTableComputer are read as
// it, which can only understate player 1's chance; such a total needs six farkles on first throws.
inline constexpr int kTableBits = 10;
inline constexpr int kLowestTableComputer = -3 * kPenaltySteps;

class ExactOddsTable {
 public:
  // The table of a worked-out match; `exact` must hold every round.
  static std::vector<std::uint8_t> encode(const ExactMatchOdds& exact, int goal, FirstMover first);
  // Nothing when the bytes are not a table.
  static std::optional<ExactOddsTable> decode(std::span<const std::uint8_t> bytes);

  int goal() const { return goal_; }
  FirstMover first() const { return first_; }
  // As ExactMatchOdds::atTurnStart, for 1 to kRoundCount turns left.
  double atTurnStart(int turnsLeft, int streak, int banked, int computerStreak, int computer) const;
  std::size_t bytes() const { return values_.capacity() * sizeof(std::uint16_t); }

 private:
  struct Plane {
    std::size_t start = 0;   // into values_
    int totals = 0;          // player 1's totals held, from kLowestBanked; above them a sure win
    int computerTotals = 0;  // from kLowestTableComputer; higher ones are read as the highest
  };

  ExactOddsTable(int goal, FirstMover first);
  static int planeOf(int turnsLeft, int streak, int computerStreak);
  std::vector<Plane> shape() const;

  int goal_;
  FirstMover first_;
  std::vector<Plane> planes_;
  std::vector<std::uint16_t> values_;
};

}  // namespace rules
