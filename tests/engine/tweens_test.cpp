/*
 * Runs tweens on scene objects, frame by frame, and checks where they land, in which frame, and
 * whom they tell. A test hands the runtime's tweens a request with a property, a target, a timing,
 * a curve and, if wanted, an operation to call at the end; frames then move the object, and a
 * probe writes that final call into a journal the test counts. A parented object tells world
 * targets from local ones, and destroyed objects and callers show what a tween survives. The
 * easing curves are sampled on their own at the end, without a runtime.
 */
#include "engine/tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/easing.h"
#include "engine/runtime.h"
#include "probe.h"

namespace engine {
namespace {

using test_support::Journal;
using test_support::Probe;

constexpr float kClose = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kClose);
  EXPECT_NEAR(actual.y, expected.y, kClose);
  EXPECT_NEAR(actual.z, expected.z, kClose);
}

Vec3 valueOf(const SceneObject& object, TweenProperty property) {
  switch (property) {
    case TweenProperty::Position:
      return object.position();
    case TweenProperty::LocalPosition:
      return object.localPosition();
    case TweenProperty::Scale:
      return object.localScale();
    case TweenProperty::Rotation:
      return object.rotation();
    case TweenProperty::LocalRotation:
      return object.localRotation();
  }
  return {};
}

class TweensTest : public ::testing::Test {
 protected:
  TweensTest() : die(runtime.createObject("Die")), probe(die.add<Probe>("die", journal)) {}

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.frame();
  }
  long pings() const { return std::count(journal.begin(), journal.end(), "die.Ping"); }

  Journal journal;  // outlives the runtime, whose end still sends the probes their moments
  Runtime runtime;
  // Bound in the constructor from the runtime and the journal, so both references stay declared
  // after them.
  SceneObject& die;
  Probe& probe;
};

// --- Timing -------------------------------------------------------------------------------

struct LandingCase {
  const char* name;
  TweenProperty property;
  Vec3 from;
  Vec3 target;
  Timing timing;
  // Frames until landing; for a tween started inside an update, that update's own frame does not
  // count.
  int frames;
  bool startInUpdate;
  friend void PrintTo(const LandingCase& c, std::ostream* out) { *out << c.name; }
};

class TweenLanding : public TweensTest, public ::testing::WithParamInterface<LandingCase> {
 protected:
  void write(Vec3 value) {
    // The start value goes through local setters, which match the world values here because the
    // die has no parent. Positions take the last branch, so a new row with LocalRotation needs a
    // branch of its own first.
    if (GetParam().property == TweenProperty::Scale) {
      die.setLocalScale(value);
    } else if (GetParam().property == TweenProperty::Rotation) {
      die.setLocalRotation(value);
    } else {
      die.setLocalPosition(value);
    }
  }
};

TEST_P(TweenLanding, LandsExactlyOnTheTargetInItsFrameAndNotBefore) {
  const LandingCase& c = GetParam();
  write(c.from);
  TweenRequest request{c.property, c.target, c.timing, Ease::Linear, &probe, "Ping"};
  bool started = false;
  if (c.startInUpdate) {
    probe.react = [&](std::string_view moment) {
      // The probe reports every update, so without the flag the tween would be started again in
      // each frame.
      if (moment != "update" || started) return;
      started = true;
      runtime.tweens().start(die, request);
    };
    runtime.frame();
    ASSERT_TRUE(started);
    EXPECT_EQ(valueOf(die, c.property), c.from) << "a tween counts from the frame it started in";
  } else {
    runtime.tweens().start(die, request);
  }

  runFrames(c.frames - 1);
  EXPECT_NE(valueOf(die, c.property), c.target);
  EXPECT_EQ(pings(), 0);
  runtime.frame();
  // Compared without slack: the landing must give the target itself, since a value worked out from
  // start and distance could miss -3.99 by a rounding error.
  EXPECT_EQ(valueOf(die, c.property), c.target);
  EXPECT_EQ(pings(), 1);
  EXPECT_FALSE(runtime.busy());
}

// Frames are distance over speed at 60 a second: 5 units at 25 take 0.2 s, or 12 frames, and so
// does the diagonal, whose 3 and 4 span a distance of 5. Turning 45 at 270 takes 1/6 s, or 10
// frames; half a second takes 30.
const LandingCase kLandings[] = {
    {"FiveUnitsAtSpeed25",
     TweenProperty::LocalPosition,
     {-8.99f, 0, 0},
     {-3.99f, 0, 0},
     Timing::speed(25),
     12,
     false},
    {"FiveUnitsAtSpeed25FromAnUpdate",
     TweenProperty::LocalPosition,
     {-8.99f, 0, 0},
     {-3.99f, 0, 0},
     Timing::speed(25),
     12,
     true},
    {"DiagonalAtSpeed25",
     TweenProperty::LocalPosition,
     {1, 1, 0},
     {4, 5, 0},
     Timing::speed(25),
     12,
     false},
    {"RotationAt270From45To0",
     TweenProperty::Rotation,
     {0, 0, 45},
     {0, 0, 0},
     Timing::speed(270),
     10,
     false},
    {"RotationAt270FromAnUpdate",
     TweenProperty::Rotation,
     {0, 0, 45},
     {0, 0, 0},
     Timing::speed(270),
     10,
     true},
    {"ScaleForHalfASecond",
     TweenProperty::Scale,
     {1, 1, 1},
     {1.3f, 1.3f, 1},
     Timing::duration(0.5f),
     30,
     false},
    {"DurationFromAnUpdate",
     TweenProperty::Scale,
     {1, 1, 1},
     {1.3f, 1.3f, 1},
     Timing::duration(0.5f),
     30,
     true},
};
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenLanding, ::testing::ValuesIn(kLandings),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(TweensTest, ADurationTweenFollowsItsCurve) {
  die.setLocalPosition({0, 0, 0});
  runtime.tweens().start(die, {TweenProperty::LocalPosition,
                               {8, 0, 0},
                               Timing::duration(0.5f),
                               Ease::OutQuad,
                               nullptr,
                               ""});
  runFrames(15);
  // Frame 15 of 30 is t = 0.5, and 1 - (1 - 0.5)^2 = 0.75 of the way to 8 is 6.
  EXPECT_NEAR(die.localPosition().x, 6.0f, kClose) << "out-quad is three quarters there halfway";
  runFrames(15);
  EXPECT_EQ(die.localPosition(), (Vec3{8, 0, 0}));
}

// Three units at speed 0 have no finite duration; the tween counts as having no length, so target
// and completion both come in one frame instead of never.
TEST_F(TweensTest, ANullLengthTweenLandsInTheNextFrame) {
  runtime.tweens().start(
      die,
      {TweenProperty::LocalPosition, {3, 0, 0}, Timing::speed(0), Ease::Linear, &probe, "Ping"});
  runtime.frame();
  EXPECT_EQ(die.localPosition(), (Vec3{3, 0, 0}));
  EXPECT_EQ(pings(), 1);
}

// --- World and local position -------------------------------------------------------------

class ParentedTween : public TweensTest {
 protected:
  ParentedTween() : board(runtime.createObject("Board")), token(board.addChild("Token")) {
    // With this offset and scale, a local point (x, y) of the token lies at (10 + 2x, 2y) in the
    // world.
    board.setLocalPosition({10, 0, 0});
    board.setLocalScale({2, 2, 1});
  }
  void tweenTo(TweenProperty property, Vec3 target) {
    runtime.tweens().start(token,
                           {property, target, Timing::duration(0.2f), Ease::Linear, nullptr, ""});
  }

  SceneObject& board;
  SceneObject& token;
};

// The token starts at world (10, 0, 0), so halfway to (14, 2, 0) is (12, 1, 0). Once the board is
// at 20, the world target needs the local point ((14 - 20) / 2, 2 / 2), which is (-3, 1).
TEST_F(ParentedTween, AWorldTweenEndsAtTheWorldTargetEvenWhenTheParentMoves) {
  tweenTo(TweenProperty::Position, {14, 2, 0});
  runFrames(6);
  expectNear(token.position(), {12, 1, 0});
  board.setLocalPosition({20, 0, 0});
  runFrames(6);
  expectNear(token.position(), {14, 2, 0});
  expectNear(token.localPosition(), {-3, 1, 0});
}

TEST_F(ParentedTween, ALocalTweenEndsAtTheLocalTargetAndMovesWithTheParent) {
  tweenTo(TweenProperty::LocalPosition, {2, 1, 0});
  runFrames(6);
  board.setLocalPosition({20, 0, 0});
  runFrames(6);
  expectNear(token.localPosition(), {2, 1, 0});
  // The board carries the token along: 20 + 2 * 2 = 24 and 2 * 1 = 2.
  expectNear(token.position(), {24, 2, 0});
}

// --- Completion ---------------------------------------------------------------------------

TEST_F(TweensTest, ATweenWhoseObjectDiedIsDroppedWithoutCompletion) {
  SceneObject& chip = runtime.createObject("Chip");
  runtime.tweens().start(chip, {TweenProperty::LocalPosition,
                                {5, 0, 0},
                                Timing::duration(0.2f),
                                Ease::Linear,
                                &probe,
                                "Ping"});
  runFrames(3);
  runtime.destroy(chip);
  runtime.frame();
  EXPECT_FALSE(runtime.busy());
  runFrames(20);
  // The caller is still alive and could have been told, so no ping means the tween was dropped,
  // not finished.
  EXPECT_EQ(pings(), 0);
}

TEST_F(TweensTest, ATweenWhoseCallerDiedStillLandsWithoutCompletion) {
  SceneObject& hand = runtime.createObject("Hand");
  Probe& caller = hand.add<Probe>("hand", journal);
  runtime.tweens().start(die, {TweenProperty::LocalPosition,
                               {5, 0, 0},
                               Timing::duration(0.2f),
                               Ease::Linear,
                               &caller,
                               "Ping"});
  runtime.destroy(hand);
  runFrames(12);
  EXPECT_EQ(die.localPosition(), (Vec3{5, 0, 0}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hand.Ping"), 0);
}

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
  Vec3 second{0, 4, 0};
  probe.react = [&](std::string_view moment) {
    // The probe reports its updates and the later Pong here too; Ping alone may start the second
    // tween.
    if (moment != "Ping") return;
    runtime.tweens().start(die, {TweenProperty::LocalPosition, second, Timing::duration(0.1f),
                                 Ease::Linear, &probe, "Pong"});
  };
  runtime.tweens().start(die, {TweenProperty::LocalPosition,
                               {4, 0, 0},
                               Timing::duration(0.1f),
                               Ease::Linear,
                               &probe,
                               "Ping"});
  runFrames(6);
  // The second tween started in this very frame and has not moved yet, so the first target still
  // stands.
  EXPECT_EQ(die.localPosition(), (Vec3{4, 0, 0}));
  runFrames(6);
  EXPECT_EQ(die.localPosition(), second);
  EXPECT_EQ(pings(), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "die.Pong"), 1);
}

// --- Easing -------------------------------------------------------------------------------

struct CurveCase {
  const char* name;
  Ease curve;
  // True for a curve that leaves the range 0 to 1 on either side.
  bool overshoots;
  friend void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }
};

class Easing : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Easing, StartsAtZeroEndsAtOneAndOvershootsOnlyWhereItShould) {
  const CurveCase& c = GetParam();
  EXPECT_EQ(ease(c.curve, 0.0f), 0.0f);
  EXPECT_EQ(ease(c.curve, 1.0f), 1.0f);
  constexpr int kSamples = 200;
  float low = 0.0f;
  float high = 0.0f;
  for (int i = 0; i <= kSamples; ++i) {
    float value = ease(c.curve, float(i) / kSamples);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // The slack keeps rounding near 0 and 1 from counting as an overshoot.
  EXPECT_EQ(high > 1.0f + kClose || low < -kClose, c.overshoots) << low << " .. " << high;
}

const CurveCase kCurves[] = {
    {"Linear", Ease::Linear, false},   {"InQuad", Ease::InQuad, false},
    {"OutQuad", Ease::OutQuad, false}, {"InOutQuad", Ease::InOutQuad, false},
    {"OutBack", Ease::OutBack, true},  {"InOutElastic", Ease::InOutElastic, true},
};
INSTANTIATE_TEST_SUITE_P(Curves, Easing, ::testing::ValuesIn(kCurves),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The curve dips below 0 before the middle and rises above 1 after it; the sampled test would
// accept either one alone.
TEST(ElasticEasing, OvershootsOnBothEndsAndPassesTheMiddle) {
  EXPECT_LT(ease(Ease::InOutElastic, 0.4f), 0.0f);
  EXPECT_GT(ease(Ease::InOutElastic, 0.6f), 1.0f);
  EXPECT_NEAR(ease(Ease::InOutElastic, 0.5f), 0.5f, kClose);
}

}  // namespace
}  // namespace engine
