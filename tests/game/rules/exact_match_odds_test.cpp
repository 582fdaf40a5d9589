#include "game/rules/exact_match_odds.h"

#include <gtest/gtest.h>

#include "game/rules/odds_advice.h"

namespace rules {
namespace {

// The last rounds of a small goal, from turn starts whose totals cannot fall below 0 for the
// computer or a penalty for the player: small enough to work out here.
constexpr int kGoal = 450;

void oneAfterAnother(int count, const std::function<void(int)>& job) {
  for (int item = 0; item < count; ++item) job(item);
}

constexpr int kRounds = 2;

const ExactMatchOdds& lastRounds(FirstMover first) {
  auto solve = [](FirstMover mover) {
    return ExactMatchOdds({.goal = kGoal / kPointStep,
                           .first = mover,
                           .rounds = kRounds,
                           .lowestComputer = 0,
                           .lowestBanked = -kPenaltySteps},
                          oneAfterAnother);
  };
  static const ExactMatchOdds humanFirst = solve(FirstMover::Human);
  static const ExactMatchOdds computerFirst = solve(FirstMover::Computer);
  return first == FirstMover::Human ? humanFirst : computerFirst;
}

struct TurnStart {
  int streak, banked, computerStreak, computer;  // in points
};

const TurnStart kTurnStarts[] = {
    {0, 0, 0, 0}, {1, 300, 0, 350}, {2, 350, 2, 400}, {0, 400, 3, 500}, {0, 100, 1, 600},
};

double advised(Adviser& adviser, int round, FirstMover first, const TurnStart& start) {
  OddsPosition position;
  position.mode = OddsMode::VsComputer;
  position.goal = kGoal;
  position.round = round;
  position.banked = start.banked;
  position.streak = start.streak;
  position.throwing = static_cast<int>(kMaxDice);
  position.computer = start.computer;
  position.computerStreak = start.computerStreak;
  position.first = first;
  Advice advice;
  adviser.advise(position, advice);
  return advice.best;
}

double exactAt(const ExactMatchOdds& exact, int turnsLeft, const TurnStart& start) {
  return exact.atTurnStart(turnsLeft, start.streak, start.banked / kPointStep, start.computerStreak,
                           start.computer / kPointStep);
}

// Only the player's last turn is left to decide, and the adviser weighs it against how the
// computer can end: exact there. A turn earlier it lets the player know the computer's end before
// it is thrown, which can only help.
TEST(ExactMatchOdds, TheAdviserIsExactOnTheLastTurnAndHopefulBefore) {
  Adviser adviser(kGoal);
  for (const FirstMover first : {FirstMover::Human, FirstMover::Computer}) {
    const ExactMatchOdds& exact = lastRounds(first);
    for (const TurnStart& start : kTurnStarts) {
      EXPECT_NEAR(exactAt(exact, 1, start), advised(adviser, kRoundCount, first, start), 1e-12);
      EXPECT_LE(exactAt(exact, 2, start), advised(adviser, kRoundCount - 1, first, start) + 1e-12);
    }
  }
}

TEST(ExactMatchOdds, MoreOfTheComputersPointsNeverHelp) {
  const ExactMatchOdds& exact = lastRounds(FirstMover::Human);
  for (int computer = 0; computer < kGoal / kPointStep + 2 * kPenaltySteps; ++computer) {
    EXPECT_GE(exact.atTurnStart(2, 0, 6, 0, computer), exact.atTurnStart(2, 0, 6, 0, computer + 1))
        << computer;
  }
  EXPECT_EQ(exact.atTurnStart(2, 0, kGoal / kPointStep + sureWin(2, 0), 0, 0), 1.0);
}

}  // namespace
}  // namespace rules
