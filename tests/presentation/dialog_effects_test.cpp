/*
 * Checks three small dialog components by calling them as buttons and animation events would, then
 * reading the scene back. The slide and scale tests share one fixture, start an effect with a
 * single call, step the runtime frame by frame and compare positions or scales with values worked
 * out from speed or duration. The flag tests and the opacity test build their own runtime and run
 * no frames, so what they check has to happen inside the call itself.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/easing.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "presentation/clik_btn_bliker_class.h"
#include "presentation/dialoge_animtion_ui_click.h"
#include "presentation/dialoge_on_off.h"

namespace {

// An absolute tolerance per component, used alike for positions around 10 units and scales around
// 1.
constexpr float kClose = 1e-4f;

void expectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kClose);
  EXPECT_NEAR(actual.y, expected.y, kClose);
  EXPECT_NEAR(actual.z, expected.z, kClose);
}

class DialogeAnimtionTest : public ::testing::Test {
 protected:
  // A dialog away from the world's origin, so its content's slide shows it aims at world points.
  DialogeAnimtionTest()
      : dialog(runtime.createObject("INAppDialoge")),
        content(dialog.addChild("Content")),
        effects(dialog.add<DialogeAnimtion_UIClick>()) {
    // The content's world position is the sum of both offsets, (2, -10, 0). A slide worked out in
    // local coordinates would start from x = 0 and miss the expected x values below.
    dialog.setLocalPosition({2.0f, 0.0f, 0.0f});
    content.setLocalPosition({0.0f, -10.0f, 0.0f});
    effects.startPosition = {0.0f, 0.0f, 0.0f};
    effects.EndPosition = {0.0f, 20.0f, 0.0f};
    effects.mouseOverScale = {1.2f, 1.2f, 1.0f};
    effects.mouseRemoveScale = {1.0f, 1.0f, 1.0f};
  }

  // Each frame is taken as 1/60 s, so 15 frames are a quarter of a second.
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.frame();
  }

  // Members are initialised in this order and each reference is made from one above it, so runtime
  // has to stay first and dialog ahead of content and effects.
  engine::Runtime runtime;
  engine::SceneObject& dialog;
  engine::SceneObject& content;
  DialogeAnimtion_UIClick& effects;
};

// From world (2, -10) to the origin at 100 units a second: 0.102 s, linear.
TEST_F(DialogeAnimtionTest, OpeningSlidesTheContentToItsStartAtASpeed) {
  effects.MoveToStarPosi();
  runFrames(3);
  // Three frames cover 5 of the 10.198 units, a share of about 0.49, which puts the content near
  // (1.02, -5.10).
  const float travelled = 100.0f * 3.0f / 60.0f / engine::length({-2.0f, 10.0f, 0.0f});
  expectNear(content.position(), engine::lerp({2.0f, -10.0f, 0.0f}, {}, travelled));
  // The slide needs 6.12 frames, so the seventh passes the end, and the content must stop at the
  // target and not overshoot.
  runFrames(4);
  expectNear(content.position(), effects.startPosition);
  EXPECT_FALSE(runtime.busy());
}

TEST_F(DialogeAnimtionTest, ClosingSlidesTheContentOutInHalfASecondAndLeavesTheDialogActive) {
  effects.MoveToEndPostion();
  // Half of the 30 frames leads to the midpoint between (2, -10) and (0, 20), which is (1, 5).
  runFrames(15);
  expectNear(content.position(), {1.0f, 5.0f, 0.0f});
  runFrames(15);
  expectNear(content.position(), effects.EndPosition);
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_FALSE(runtime.busy());
}

// The scale runs at 5 units a second along the elastic in-and-out curve, and back again.
TEST_F(DialogeAnimtionTest, TheButtonSwellsUnderThePointerAndShrinksWhenItLeaves) {
  effects.MouseOverScaleEffect();
  runtime.frame();
  const engine::Vec3 from{1.0f, 1.0f, 1.0f};
  // The scale difference (0.2, 0.2, 0) is about 0.283 long, so the effect lasts about 0.057 s. One
  // frame is then a progress of about 0.29 before easing.
  const float seconds = engine::length(effects.mouseOverScale - from) / 5.0f;
  const float progress = engine::ease(engine::Ease::InOutElastic, (1.0f / 60.0f) / seconds);
  expectNear(dialog.localScale(), engine::lerp(from, effects.mouseOverScale, progress));
  // Six frames in all are 0.1 s, well past the end, so the scale must rest exactly on its target
  // after the elastic swing.
  runFrames(5);
  expectNear(dialog.localScale(), effects.mouseOverScale);

  effects.MouseRemoveScaleEffect();
  runFrames(6);
  expectNear(dialog.localScale(), effects.mouseRemoveScale);
}

TEST_F(DialogeAnimtionTest, AnAnimationEventCanHideTheDialogByName) {
  // The operation is looked up by its name at run time, so renaming it breaks callers without a
  // compile error; the returned bool tells that the name was found.
  ASSERT_TRUE(effects.callOperation("SelfDeactive"));
  EXPECT_FALSE(dialog.activeSelf());
}

// --- Open and close flags ------------------------------------------------------------------

TEST(DialogeOnOffTest, OpeningAndClosingDriveTheAnimatorFlags) {
  engine::Runtime runtime;
  engine::SceneObject& dialog = runtime.createObject("SettingDB");
  auto& animator = dialog.add<engine::Animator>();
  auto& onOff = dialog.add<DialogeOnOff>();
  // The dialog starts hidden, so the check after GetActiveSelf proves that the call switches the
  // object on, although its name reads like a query.
  dialog.setActive(false);

  onOff.GetActiveSelf();
  onOff.SetBoolValue1(true);
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_TRUE(animator.getBool("F1"));
  EXPECT_FALSE(animator.getBool("F2"));

  // Each setter is checked against its own flag: the first drives F1, the second F2. The test
  // lowers F1 itself before it raises F2.
  onOff.SetBoolValue1(false);
  onOff.SetBoolValue2(true);
  EXPECT_FALSE(animator.getBool("F1"));
  EXPECT_TRUE(animator.getBool("F2"));

  ASSERT_TRUE(onOff.callOperation("GetDeActiveSelf"));
  EXPECT_FALSE(dialog.activeSelf());
  ASSERT_TRUE(onOff.callOperation("GetActiveSelf"));
  EXPECT_TRUE(dialog.activeSelf());
}

TEST(DialogeOnOffTest, ADialogWithoutAnAnimatorIgnoresTheFlags) {
  engine::Runtime runtime;
  engine::SceneObject& dialog = runtime.createObject("StoreDb");
  auto& onOff = dialog.add<DialogeOnOff>();
  onOff.SetBoolValue1(true);
  onOff.SetBoolValue2(true);
  EXPECT_TRUE(dialog.activeSelf());
}

// --- Button opacity ------------------------------------------------------------------------

TEST(ClikBtnBlikerClassTest, AFadedButtonIsOpaqueAgainEachTimeItIsEnabled) {
  engine::Runtime runtime;
  engine::SceneObject& button = runtime.createObject("WatchedVedioChips");
  auto& image = button.add<engine::Image>();
  image.color = {0.2f, 0.4f, 0.6f, 0.0f};
  button.add<ClikBtnBlikerClass>();
  // Adding the component to an active object already counts as enabling it. Only alpha goes from 0
  // to 1; the tint keeps its red, green and blue.
  EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));

  // Two rounds, because work done only once in the component's life would already be used up by
  // the add above.
  for (int showing = 0; showing < 2; ++showing) {
    image.color.a = 0.0f;
    button.setActive(false);
    button.setActive(true);
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  }
}

}  // namespace
