/*
 * Checks the exact odds tables that serve matches against the computer. The adviser's chances at
 * goal 4000 are held against known results, the lookup must find a table for each match goal and
 * order of play, and damaged bytes must not decode.
 */
#include "game/rules/shipped_odds_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/rules/computer_turn.h"
#include "game/rules/odds_advice.h"

namespace rules {
namespace {

constexpr int kGoal = 4000;

// The human's first turn, all dice in hand, with the computer on the given points and farkle
// counter. Fields not set here keep their defaults.
OddsPosition firstTurn(FirstMover first, int computer, int computerStreak) {
  OddsPosition position;
  position.mode = OddsMode::VsComputer;
  position.goal = kGoal;
  position.throwing = static_cast<int>(kMaxDice);
  position.first = first;
  position.computer = computer;
  position.computerStreak = computerStreak;
  return position;
}

double chanceAt(Adviser& adviser, const OddsPosition& position) {
  Advice advice;
  adviser.advise(position, advice);
  return advice.best;
}

// Perfect play against the computer from the start of a match at goal 4000, worked out exactly by
// farkle_exact_odds: 0.8845 moving first, 0.8877 moving second (over the computer's first turn).
TEST(ShippedOddsTables, TheAdviserReproducesTheExactSolveFromTheStart) {
  Adviser adviser(kGoal);
  EXPECT_NEAR(chanceAt(adviser, firstTurn(FirstMover::Human, 0, 0)), 0.8845, 0.0002);
  const ComputerTurn& turn = ComputerTurn::instance();
  // The adviser answers for the human's turn, so moving second is an average over how the
  // computer's first turn can end. Either farkle leaves it on 0 points with a counter of 1; a bank
  // leaves its points and a counter of 0.
  double second = (turn.firstThrowFarkle + turn.laterFarkle) *
                  chanceAt(adviser, firstTurn(FirstMover::Computer, 0, 1));
  for (std::size_t steps = kBankSteps; steps < turn.bankChance.size(); ++steps) {
    // An ending with no chance adds nothing to the sum, so the adviser isn't asked about it.
    if (turn.bankChance[steps] == 0.0) continue;
    second +=
        turn.bankChance[steps] *
        chanceAt(adviser, firstTurn(FirstMover::Computer, static_cast<int>(steps) * kPointStep, 0));
  }
  EXPECT_NEAR(second, 0.8877, 0.0002);
}

TEST(ShippedOddsTables, EveryGoalOfAMatchAgainstTheComputerHasBothOrders) {
  for (int goal : {4000, 5000}) {
    for (FirstMover first : {FirstMover::Human, FirstMover::Computer}) {
      const std::shared_ptr<const ExactOddsTable> table = exactOddsTable(goal, first);
      // Must be fatal, as the next lines dereference the table.
      ASSERT_NE(table, nullptr) << goal;
      // The table keeps its goal in point steps, not points.
      EXPECT_EQ(table->goal() * kPointStep, goal);
      EXPECT_EQ(table->first(), first);
    }
  }
  EXPECT_EQ(exactOddsTable(3000, FirstMover::Human), nullptr);
}

TEST(ShippedOddsTables, ACutOrForeignTableIsRefused) {
  const std::span<const std::uint8_t> shipped = shippedExactTable(kGoal, FirstMover::Human);
  EXPECT_FALSE(ExactOddsTable::decode(shipped.first(shipped.size() / 2)).has_value());
  std::vector<std::uint8_t> marked(shipped.begin(), shipped.end());
  // Flipping every bit changes the first byte whatever it held, while the length stays right.
  marked[0] ^= 0xFF;
  EXPECT_FALSE(ExactOddsTable::decode(marked).has_value());
  EXPECT_FALSE(ExactOddsTable::decode({}).has_value());
}

}  // namespace
}  // namespace rules
