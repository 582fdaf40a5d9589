#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "game/rules/computer_turn.h"
#include "game/rules/odds_advice.h"
#include "game/rules/pips.h"
#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

namespace rules {
namespace {

using testing::facesOf;

constexpr int kLastRound = kRoundCount;
// Six dice show nothing that scores in 1,080 of their 46,656 throws.
constexpr double kSixDiceFarkle = 1080.0 / 46656.0;

OddsPosition lastTurn(int goal, int banked, int turn, int throwing, int streak = 0) {
  OddsPosition position;
  position.goal = goal;
  position.round = kLastRound;
  position.banked = banked;
  position.turn = turn;
  position.throwing = throwing;
  position.streak = streak;
  return position;
}

double chanceOf(Adviser& adviser, const OddsPosition& position) {
  Advice advice;
  adviser.advise(position, advice);
  return advice.best;
}

TEST(SinglePlayerOdds, PerfectPlayFromTheStartReachesTheGoals) {
  const SinglePlayerOdds odds(4000);
  EXPECT_NEAR(odds.atTurnStart(kRoundCount, 0, -3000 / kPointStep), 0.9744, 0.00005);
  EXPECT_NEAR(odds.atTurnStart(kRoundCount, 0, -4000 / kPointStep), 0.8697, 0.00005);
}

TEST(SinglePlayerOdds, TablesMadeRowByRowAreTheSame) {
  const SinglePlayerOdds now(1000);
  SinglePlayerOdds later(1000, SinglePlayerOdds::Building::Later);
  EXPECT_FALSE(later.ready());
  while (!later.buildMore()) {
  }
  for (int turnsLeft = 1; turnsLeft <= kRoundCount; ++turnsLeft) {
    EXPECT_EQ(later.atTurnStart(turnsLeft, 1, -500 / kPointStep),
              now.atTurnStart(turnsLeft, 1, -500 / kPointStep));
  }
}

struct SmallCase {
  std::string name;
  OddsPosition position;
  double chance;
  friend void PrintTo(const SmallCase& c, std::ostream* out) { *out << c.name; }
};

class ExactSmallCases : public ::testing::TestWithParam<SmallCase> {};

TEST_P(ExactSmallCases, MatchTheChanceWorkedOutByHand) {
  static Adviser adviser(4000);
  EXPECT_NEAR(chanceOf(adviser, GetParam().position), GetParam().chance, 1e-12);
}

// Player 2's last turn against an opponent who has finished on `opponent`, goal 1000 unless
// given; at 4000 the exact table of the match serves it.
OddsPosition playerTwoLastTurn(int opponent, int banked, int turn, int throwing, int goal = 1000) {
  OddsPosition position = lastTurn(goal, banked, turn, throwing);
  position.mode = OddsMode::VsComputer;
  position.playerTwo = true;
  position.first = FirstMover::Computer;
  position.computer = opponent;
  return position;
}

// The last turn, a goal of 1000 unless the case names another.
const SmallCase kSmallCases[] = {
    // One more one or five makes 300 and the goal.
    {"OneDieNeedsAOneOrAFive", lastTurn(1000, 700, 250, 1), 1.0 / 3},
    {"TwoDiceNeedOneOneOrFive", lastTurn(1000, 700, 250, 2), 1.0 - 4.0 / 9},
    // A one makes it at once; a five is a free roll, and then any score of six dice does.
    {"AFiveGoesOnThroughAFreeRoll", lastTurn(1000, 650, 250, 1),
     1.0 / 6 + 1.0 / 6 * (1.0 - kSixDiceFarkle)},
    // A farkle costs nothing before the third in a row, so the goal already banked holds.
    {"SecondFarkleCostsNothing", lastTurn(1000, 1000, 0, 6, 1), 1.0},
    {"ThirdFarkleLeavesExactlyTheGoal", lastTurn(1000, 1500, 0, 6, 2), 1.0},
    {"BankingAtTheGoalWins", lastTurn(1000, 700, 300, 6), 1.0},
    // Player 2 needs more than the opponent's 900: one more one or five, then a bank.
    {"PlayerTwoNeedsMorePoints", playerTwoLastTurn(900, 700, 250, 1), 1.0 / 3},
    {"PlayerTwoNeedsMorePointsAtATableGoal", playerTwoLastTurn(3900, 3700, 250, 1, 4000), 1.0 / 3},
    // An opponent at the goal has won, whatever player 2 scores.
    {"PlayerTwoLosesToTheGoal", playerTwoLastTurn(1000, 1500, 300, 6), 0.0},
};

INSTANTIATE_TEST_SUITE_P(LastTurn, ExactSmallCases, ::testing::ValuesIn(kSmallCases),
                         [](const auto& tested) { return tested.param.name; });

TEST(SinglePlayerOdds, ThirdFarkleBelowTheCushionCanLose) {
  Adviser adviser(1000);
  EXPECT_LT(chanceOf(adviser, lastTurn(1000, 1450, 0, 6, 2)), 1.0);
}

TEST(Adviser, ListsEveryLegalKeepBestFirst) {
  Adviser adviser(3000);
  OddsPosition position = lastTurn(3000, 2500, 0, 0);
  position.round = 1;
  position.banked = 0;
  position.dice = facesOf("115523");
  Advice advice;
  adviser.advise(position, advice);
  // Ones and fives in any number: three by three, less setting aside nothing.
  ASSERT_EQ(advice.moves.size(), 8u);
  EXPECT_EQ(advice.best, advice.moves.front().best());
  for (std::size_t move = 1; move < advice.moves.size(); ++move) {
    EXPECT_GE(advice.moves[move - 1].best(), advice.moves[move].best());
  }
  // 300 points may bank: both ones and both fives.
  for (const MoveOdds& move : advice.moves) {
    const int points = scoreRow(rules::facesOf(move.keep)).points;
    EXPECT_EQ(move.bankChance.has_value(), points >= kBankThreshold);
  }
}

TEST(Adviser, KeepsOnlyWhatTheWrongDiceCheckAllows) {
  Adviser adviser(3000);
  OddsPosition position = lastTurn(3000, 0, 0, 0);
  position.round = 1;
  // Two of the three twos score nothing and belong to no set; a straight is kept whole.
  for (const char* pips : {"222346", "123456"}) {
    position.dice = facesOf(pips);
    Advice advice;
    adviser.advise(position, advice);
    for (const MoveOdds& move : advice.moves) {
      const std::vector<Face> kept = rules::facesOf(move.keep);
      const RowScore row = scoreRow(kept);
      const bool everyDie = kept.size() == position.dice.size();
      EXPECT_TRUE(everyDie || row.comboLine.shown || row.points > 0) << pips;
    }
    EXPECT_FALSE(advice.moves.empty()) << pips;
  }
}

struct Impossible {
  std::string name;
  OddsPosition position;
  friend void PrintTo(const Impossible& c, std::ostream* out) { *out << c.name; }
};

OddsPosition withDice(OddsPosition position, const char* pips) {
  position.dice = facesOf(pips);
  position.throwing = 0;
  return position;
}

OddsPosition atRound(int round, int banked, int streak) {
  OddsPosition position = lastTurn(4000, banked, 0, 6, streak);
  position.round = round;
  return position;
}

OddsPosition versus(int round, int computer, int computerStreak, FirstMover first) {
  OddsPosition position = atRound(round, 0, 0);
  if (round > 1) position.banked = 300;
  position.mode = OddsMode::VsComputer;
  position.computer = computer;
  position.computerStreak = computerStreak;
  position.first = first;
  return position;
}

class ImpossiblePositions : public ::testing::TestWithParam<Impossible> {};

TEST_P(ImpossiblePositions, AreRefused) {
  EXPECT_TRUE(impossibility(GetParam().position).has_value());
}

const Impossible kImpossible[] = {
    {"RoundZero", atRound(0, 0, 0)},
    {"RoundEleven", atRound(11, 0, 0)},
    {"CounterThree", atRound(5, 0, 3)},
    {"CounterBeforeAnyTurn", atRound(1, 0, 1)},
    {"BankedBeforeAnyTurn", atRound(1, 300, 0)},
    {"BankedOffTheStep", atRound(3, 320, 0)},
    {"BankBelowTheThreshold", atRound(2, 100, 0)},
    {"PenaltyWithoutThreeFarkles", atRound(3, -500, 0)},
    {"TurnOffTheStep", lastTurn(4000, 0, 120, 3)},
    {"FreeRollAfterOneHundred", lastTurn(4000, 0, 100, 6)},
    {"FiveDiceLeftAfterTwoFifty", lastTurn(4000, 0, 250, 5)},
    {"FirstThrowIsOfSixDice", lastTurn(4000, 0, 0, 4)},
    {"SevenDice", lastTurn(4000, 0, 300, 7)},
    {"NoFace", withDice(lastTurn(4000, 0, 300, 0), "17")},
    {"ComputerScoredBeforeItsTurn", versus(1, 300, 0, FirstMover::Human)},
    {"ComputerCounterFour", versus(6, 0, 4, FirstMover::Human)},
    {"ComputerPenaltyTooEarly", versus(2, -500, 0, FirstMover::Computer)},
};

INSTANTIATE_TEST_SUITE_P(Positions, ImpossiblePositions, ::testing::ValuesIn(kImpossible),
                         [](const auto& tested) { return tested.param.name; });

TEST(ImpossiblePositions, ReachablePositionsPass) {
  for (const OddsPosition& position :
       {atRound(1, 0, 0), atRound(4, -500, 0), atRound(4, 300, 0), atRound(3, 300, 1),
        lastTurn(4000, 0, 300, 6), versus(1, 0, 0, FirstMover::Computer),
        versus(4, -500, 3, FirstMover::Computer)}) {
    EXPECT_EQ(impossibility(position), std::nullopt);
  }
}

TEST(ComputerTurn, EndsInABankOrAFarkle) {
  const ComputerTurn& turn = ComputerTurn::instance();
  EXPECT_NEAR(turn.firstThrowFarkle, kSixDiceFarkle, 1e-15);
  double total = turn.firstThrowFarkle + turn.laterFarkle;
  for (std::size_t steps = 0; steps < turn.bankChance.size(); ++steps) {
    if (steps < static_cast<std::size_t>(kBankSteps)) {
      EXPECT_EQ(turn.bankChance[steps], 0.0);
    }
    total += turn.bankChance[steps];
  }
  EXPECT_NEAR(total, 1.0, 1e-12);
}

// The adviser's own play, on the match's rules: throws drawn at random, scored by the roll
// analysis and the row scoring, the counter and the penalty as the match keeps them.
class PlayedOut {
 public:
  explicit PlayedOut(unsigned seed) : random_(seed) {}

  bool play(Adviser& adviser, OddsPosition position) {
    for (; position.round <= kLastRound; ++position.round) playTurn(adviser, position);
    return position.banked >= position.goal;
  }

 private:
  void playTurn(Adviser& adviser, OddsPosition& position) {
    position.turn = 0;
    int dice = static_cast<int>(kMaxDice);
    for (;;) {
      position.dice = throwDice(dice);
      if (analyseThrow(position.dice).isFarkle) {
        if (++position.streak == kFarklesForPenalty) {
          position.banked += kFarklePenalty;
          position.streak = 0;
        }
        return;
      }
      Advice advice;
      adviser.advise(position, advice);
      const MoveOdds& move = advice.moves.front();
      const std::vector<Face> kept = rules::facesOf(move.keep);
      position.turn += scoreRow(kept).points;
      dice = kept.size() == position.dice.size() ? static_cast<int>(kMaxDice)
                                                 : dice - static_cast<int>(kept.size());
      if (move.bankChance && *move.bankChance >= move.throwChance) {
        position.banked += position.turn;
        position.streak = 0;
        return;
      }
    }
  }

  std::vector<Face> throwDice(int dice) {
    std::uniform_int_distribution<Face> face(0, kFaceCount - 1);
    std::vector<Face> faces(static_cast<std::size_t>(dice));
    for (Face& die : faces) die = face(random_);
    return faces;
  }

  std::mt19937 random_;
};

// A last turn that needs 1000 points: every throw asks the adviser, which works the turn out once.
TEST(Adviser, ItsOwnPlayWinsAsOftenAsItSays) {
  Adviser adviser(3000);
  const OddsPosition start = lastTurn(3000, 2000, 0, 6);
  const double said = chanceOf(adviser, start);
  constexpr int kMatches = 20000;
  PlayedOut playing(7);
  int wins = 0;
  for (int match = 0; match < kMatches; ++match) wins += playing.play(adviser, start) ? 1 : 0;
  const double spread = std::sqrt(said * (1 - said) / kMatches);
  EXPECT_NEAR(static_cast<double>(wins) / kMatches, said, 4 * spread) << said;
}

}  // namespace
}  // namespace rules
