/*
 * Drives the pointer hand of a loaded match scene and checks where it goes, how it scales, when it
 * hides and which die it taps. MoveToPushButtonPos glides to a point and goes on to the press,
 * which PushButton_PopUpHand starts on the spot; either one taps the die bound in
 * rollDiceController, if there is one. pressAt moves by a deadline and leaves the tapping to its
 * caller.
 */
#include "game/opponent/toturial_hand_controller.h"

#include <algorithm>

#include "engine/runtime.h"
#include "game/match/match_scene.h"
#include "game/match/roll_dice_controller.h"
#include "game/opponent/ai_controller.h"

namespace {

using Mode = AppController::GamePlayMode;
using Status = RollDiceController::SlectStatus;

constexpr engine::Vec3 kPressAt{1.0f, 2.0f, 0.0f};

void expectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// The pointer hand of the real match scene, shown as whoever uses it must show it.
class PointerHand : public MatchScene {
 protected:
  PointerHand() {
    load(Mode::SINGLE_PLAYER);
    hand().object().setActive(true);
    runtime.frame();
    // Read after a frame with the hand active, this is the home position that the later checks
    // compare with.
    start = hand().object().position();
  }

  ToturialHandController& hand() { return *match().AIControllerScript->toturialHandController; }
  RollDiceController& die(std::size_t index) {
    return *match().RollDicesArr[index]->get<RollDiceController>();
  }

  engine::Vec3 start;
};

TEST_F(PointerHand, GlidesPressesOnceAndHides) {
  // Faces count from 0, so this throw is 1 2 3 4 6 6 and only die 0 scores alone. One tap on it
  // gives 100; a second tap would take it back to 0.
  throwDice({0, 1, 2, 3, 5, 5});
  hand().rollDiceController = &die(0);
  hand().MoveToPushButtonPos(kPressAt);
  runtime.frame();
  EXPECT_TRUE(hand().object().activeSelf());
  EXPECT_EQ(die(0).slectStatus, Status::UnSelected) << "the tap waits for the arrival";
  settle();

  // Tapped once, so set aside and not taken back; the hand stays where it pressed.
  EXPECT_EQ(die(0).slectStatus, Status::Selected);
  EXPECT_EQ(field("CurrentLevelTotalpointScore"), "100 0 0 0 0 0 0 0 0 0");
  EXPECT_FALSE(hand().object().activeSelf());
  expectNear(hand().object().position(), kPressAt);
  expectNear(hand().object().localScale(), {1.0f, 1.0f, 1.0f});
  // The glide must not overwrite the stored home, or a later return would end at the pressed
  // point.
  expectNear(hand().StartPosition, start);
}

TEST_F(PointerHand, PressShrinksToHalfBeforeGrowingBack) {
  hand().PushButton_PopUpHand();
  float smallest = 1.0f;
  // Steps frame by frame because settle() would show only the final scale and miss the smallest
  // one.
  while (runtime.busy()) {
    runtime.frame();
    smallest = std::min(smallest, hand().object().localScale().x);
  }
  EXPECT_NEAR(smallest, 0.5f, 1e-3);
  expectNear(hand().object().localScale(), {1.0f, 1.0f, 1.0f});
  EXPECT_FALSE(hand().object().activeSelf());
}

TEST_F(PointerHand, WithoutADieOnlyAnimates) {
  throwDice({0, 1, 2, 3, 5, 5});
  hand().MoveToPushButtonPos(kPressAt);
  settle();
  for (std::size_t d = 0; d < match().RollDicesArr.size(); ++d) {
    EXPECT_EQ(die(d).slectStatus, Status::UnSelected) << "die " << d;
  }
  EXPECT_EQ(field("CurrentLevelTotalpointScore"), "0 0 0 0 0 0 0 0 0 0");
}

// A press toggles like a player's tap: the first tap sets the die aside for 100, and the hand's
// press brings the score back to 0.
TEST_F(PointerHand, PressOnADieSetAsideTakesItBack) {
  throwDice({0, 1, 2, 3, 5, 5});
  tapDie(0);
  ASSERT_EQ(die(0).slectStatus, Status::Selected);
  hand().rollDiceController = &die(0);
  hand().PushButton_PopUpHand();
  settle();
  EXPECT_EQ(die(0).slectStatus, Status::UnSelected);
  EXPECT_EQ(field("CurrentLevelTotalpointScore"), "0 0 0 0 0 0 0 0 0 0");
}

TEST_F(PointerHand, GoesBackToItsStartAndHides) {
  hand().MoveToPushButtonPos(kPressAt);
  settle();
  // The hand hid itself after the press, so it is shown again before being sent home.
  hand().object().setActive(true);
  hand().callOperation("ResetPostion");
  settle();
  expectNear(hand().object().position(), start);
  EXPECT_FALSE(hand().object().activeSelf());
}

// The computer's press: the fingertip is on the target when the time comes, down at its
// smallest; the hand taps nothing itself, not even its bound die, and goes home to hide.
TEST_F(PointerHand, PressesOnTimeTapsNothingAndGoesHome) {
  throwDice({0, 1, 2, 3, 5, 5});
  // The bound die 0 differs from the target, die 3, so a tap on the bound die would show up in its
  // status below.
  hand().rollDiceController = &die(0);
  engine::SceneObject& target = *match().RollDicesArr[3];
  // Taken before pressAt so that both count from the same clock reading. The epsilon in the loop
  // accepts a sum of frame times that lands a hair short of tapAt; without it one more frame could
  // run and the hand might already have moved on.
  const double tapAt = runtime.clock().now() + 0.5;
  hand().pressAt(target, 0.5);
  while (runtime.clock().now() + engine::Clock::kEpsilon < tapAt) runtime.frame();
  expectNear(hand().object().position(), target.position());
  EXPECT_LT(hand().object().localScale().x, 1.0f);
  settle();
  EXPECT_EQ(die(0).slectStatus, Status::UnSelected);
  EXPECT_FALSE(hand().object().activeSelf());
  expectNear(hand().object().position(), start);
  expectNear(hand().object().localScale(), {1.0f, 1.0f, 1.0f});
}

}  // namespace
