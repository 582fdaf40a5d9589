#include "app/odds_table_threads.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Each case asks for a goal of its own: the tables are kept for the whole run.
constexpr int kThreadedGoal = 1050;
constexpr int kFramedGoal = 1100;

void expectLike(const rules::SinglePlayerOdds& made, int goal) {
  const rules::SinglePlayerOdds now(goal);
  for (int turnsLeft = 1; turnsLeft <= rules::kRoundCount; ++turnsLeft) {
    for (int ahead : {-goal / rules::kPointStep, -3, 0}) {
      EXPECT_EQ(made.atTurnStart(turnsLeft, 1, ahead), now.atTurnStart(turnsLeft, 1, ahead));
    }
  }
}

TEST(OddsTables, AThreadMakesThemWhileTheFramesGoOn) {
  std::shared_ptr<const rules::SinglePlayerOdds> tables;
  {
    const OddsTableThreads threads;
    tables = odds_tables::of(kThreadedGoal);
    odds_tables::finish(*tables);
    EXPECT_TRUE(tables->ready());
    EXPECT_TRUE(odds_tables::advance(*tables));
  }
  expectLike(*tables, kThreadedGoal);
  // Once the maker is gone the tables stay, and the same ones are handed out.
  EXPECT_EQ(odds_tables::of(kThreadedGoal), tables);
}

TEST(OddsTables, WithoutAMakerEachAskMakesARow) {
  std::shared_ptr<const rules::SinglePlayerOdds> tables = odds_tables::of(kFramedGoal);
  EXPECT_FALSE(tables->ready());
  int asks = 1;
  while (!odds_tables::advance(*tables)) ++asks;
  EXPECT_EQ(asks, (rules::kRoundCount + 1) * (rules::kMostStreak + 1));
  expectLike(*tables, kFramedGoal);
}

}  // namespace
}  // namespace app
