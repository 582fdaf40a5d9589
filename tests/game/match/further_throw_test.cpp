#include "engine/ui/text_label.h"
#include "game/match/board_row.h"
#include "game/match/match_scene.h"
#include "game/match/roll_dice_controller.h"
#include "menus/hud_parts.h"

namespace {

using Mode = AppController::GamePlayMode;

std::string alertText(UI_Controller& hud) {
  return hud_parts::alertText(*hud.PopUpAlertMessgTextObj).text;
}

// Once either player has used farkle minus, a cup tap with nothing set aside must still be
// refused: it would otherwise clear the turn's rows and throw six fresh dice.
TEST_F(MatchScene, FarkleMinusUsedEarlierStillNeedsADieSetAside) {
  for (const char* used : {"IsFarkleFreePowerSeriveUSed_P1", "IsFarkleFreePowerSeriveUSed_P2"}) {
    SCOPED_TRACE(used);
    load(Mode::SINGLE_PLAYER);
    setField(used, "true");
    throwDice({0, 0, 0, 1, 2, 3});
    tapDie(0);
    throwDice({1, 2, 3, 5, 4});
    ASSERT_EQ(field("rollDiceFlipLevel"), "1");

    EXPECT_FALSE(match().IsFoundShootDicesSelectOnDiceClick());
    tapCup();
    settle();
    EXPECT_EQ(alertText(hud()), "SELECT DICE ");
    EXPECT_EQ(field("rollDiceFlipLevel"), "1");
    EXPECT_TRUE(board_row::slots(*match().BoardLevelObjArr[0]).front()->activeSelf());
    EXPECT_EQ(field("CurrentLevelTotalpointScore"), "100 0 0 0 0 0 0 0 0 0");
  }
}

TEST_F(MatchScene, AFarkleLetsTheNextTapThrough) {
  load(Mode::SINGLE_PLAYER);
  throwDice({1, 2, 3, 5, 5, 2});
  ASSERT_EQ(field("IsFarkleFound"), "true");
  EXPECT_TRUE(match().IsFoundShootDicesSelectOnDiceClick());
}

}  // namespace
