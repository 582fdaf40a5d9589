/*
 * Plays the end of a match without playing its turns: each test loads the real scene, writes
 * totals and the round number straight into the match controller's fields, and runs the after-bank
 * check by name. It then reads back what the check left behind: flags, log lines, dialogs and the
 * stored chips. The goal and the bet are static app state, set before the load and cleared again
 * by the fixture.
 */
#include <cctype>
#include <ostream>
#include <string>

#include "game/match/match_scene.h"

namespace {

using Mode = AppController::GamePlayMode;

// The check that runs after every bank, reached by its delayed call's name.
constexpr const char* kCheckAfterBank = "DelayToFalseCollectButton";

// One end of a two-player match and what it must produce. goalReached is about player 1 alone:
// with 2000 against 3000 and a goal of 3000, player 2 is at the goal, yet the field is false.
struct TwoPlayerEnd {
  const char* what;
  int player1;
  int player2;
  int goal;
  bool player1Wins;
  bool player2Wins;
  bool goalReached;
  // GoogleTest finds this by argument lookup and prints the row's words in a failure message
  // instead of its raw bytes.
  friend void PrintTo(const TwoPlayerEnd& e, std::ostream* out) { *out << e.what; }
};

// The first rule that applies: player 1 with more points or at the goal; else player 2 with
// more points or at the goal; else nobody.
const TwoPlayerEnd kTwoPlayerEnds[] = {
    {"more points", 2000, 1000, 5000, true, false, false},
    {"player 1 at the goal beats more points", 3000, 5000, 3000, true, false, true},
    {"player 2 with more points", 2000, 3000, 3000, false, true, false},
    {"both at the goal goes to player 1", 3000, 3000, 2500, true, false, true},
    {"a tie below the goal has no winner", 1000, 1000, 3000, false, false, false},
    {"a tie at the goal goes to player 1", 1000, 1000, 1000, true, false, true},
    {"negative totals", -500, 0, 3000, false, true, false},
};

class TwoPlayerGameOver : public MatchScene, public ::testing::WithParamInterface<TwoPlayerEnd> {};

TEST_P(TwoPlayerGameOver, NamesTheWinnerAndTellsTheDialog) {
  const TwoPlayerEnd& end = GetParam();
  AppController::CurrentGoalValue = end.goal;
  AppController::CurrrtBetValue = 100;
  // The fed draw of 0 makes player 1 move first, so the random first mover cannot vary the test.
  load(Mode::MULTI_PLAYER, {0});
  setField("GrandTotalScorePlayer1", std::to_string(end.player1));
  setField("GrandTotalScorePlayer2", std::to_string(end.player2));
  setField("roundCounter", "10");
  match().callOperation(kCheckAfterBank);

  EXPECT_EQ(field("IsGameOverFound"), "true");
  EXPECT_EQ(field("IsPlayerOneWinerFound"), end.player1Wins ? "true" : "false");
  EXPECT_EQ(field("ISPlayerTwoWinnerFound"), end.player2Wins ? "true" : "false");
  // logged() compares whole lines, so the wording and the spaces around the colon must match
  // exactly.
  EXPECT_TRUE(logged(std::string("Player 1 won : ") + (end.player1Wins ? "true" : "false")));
  EXPECT_TRUE(
      logged(std::string("Player 1 reached the goal : ") + (end.goalReached ? "true" : "false")));
  EXPECT_FALSE(AppController::IsTileClickSeriveOn);
  EXPECT_TRUE(hud().GameOverDialoge_MP->activeSelf());
  // Nobody winning settles as player 1 not winning.
  const int player1Chips =
      runtime.settings().getInt("ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER", 1000);
  // With a bet of 100, a win stands at 1000 + 200 and any other end at 1000 - 100. The fallback of
  // 1000 equals neither, so a wallet that was never written fails here too.
  EXPECT_EQ(player1Chips, end.player1Wins ? 1200 : 900);
}

INSTANTIATE_TEST_SUITE_P(Ends, TwoPlayerGameOver, ::testing::ValuesIn(kTwoPlayerEnds),
                         [](const auto& tested) {
                           std::string name = tested.param.what;
                           // GoogleTest does not accept spaces in a parameter's name, so "more
                           // points" becomes "more_points". The names must also stay distinct
                           // after this, or registering the suite fails. The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST_F(MatchScene, TwoPlayerCheckBeforeTheLastRoundChangesNothing) {
  AppController::CurrentGoalValue = 100;
  load(Mode::MULTI_PLAYER, {0});
  // 5000 points beat both the other total and the goal of 100, so round 9 alone holds the check
  // back.
  setField("GrandTotalScorePlayer1", "5000");
  setField("roundCounter", "9");
  match().callOperation(kCheckAfterBank);
  EXPECT_EQ(field("IsGameOverFound"), "false");
  EXPECT_EQ(field("IsPlayerOneWinerFound"), "false");
  EXPECT_TRUE(AppController::IsTileClickSeriveOn);
  EXPECT_FALSE(hud().GameOverDialoge_MP->activeSelf());
}

TEST_F(MatchScene, TwoPlayerMatchEndsOnceAndLaterChecksClearOnlyTheWinnerFlags) {
  AppController::CurrentGoalValue = 3000;
  AppController::CurrrtBetValue = 100;
  load(Mode::MULTI_PLAYER, {0});
  setField("GrandTotalScorePlayer1", "4000");
  setField("roundCounter", "10");
  match().callOperation(kCheckAfterBank);
  // The second check resets the winner flag, but the chips must stay at 1200: paying the win again
  // would raise them.
  match().callOperation(kCheckAfterBank);
  EXPECT_EQ(field("IsPlayerOneWinerFound"), "false");
  EXPECT_EQ(runtime.settings().getInt("ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER"), 1200);
}

struct SinglePlayerEnd {
  int grandTotal;
  bool wins;
  friend void PrintTo(const SinglePlayerEnd& e, std::ostream* out) {
    *out << e.grandTotal << (e.wins ? " wins" : " loses");
  }
};

class SinglePlayerGameOver : public MatchScene,
                             public ::testing::WithParamInterface<SinglePlayerEnd> {};

TEST_P(SinglePlayerGameOver, WinsFromTheGoalOn) {
  AppController::CurrentGoalValue = 3000;
  load(Mode::SINGLE_PLAYER);
  setField("GrandTotalScorePlayer1", std::to_string(GetParam().grandTotal));
  setField("roundCounter", "10");
  match().callOperation(kCheckAfterBank);
  EXPECT_EQ(field("IsSignlePlayerWinFound"), GetParam().wins ? "true" : "false");
  EXPECT_TRUE(hud().GameOverDialoge_SP->activeSelf());
  EXPECT_FALSE(hud().GameOverDialoge_MP->activeSelf());
}

// 3000 and 2999 stand on either side of the goal of 3000, which pins the comparison as inclusive.
INSTANTIATE_TEST_SUITE_P(Totals, SinglePlayerGameOver,
                         ::testing::Values(SinglePlayerEnd{3000, true},
                                           SinglePlayerEnd{2999, false},
                                           SinglePlayerEnd{-500, false}));

}  // namespace
