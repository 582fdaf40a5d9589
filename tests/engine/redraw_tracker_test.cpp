#include "engine/render/redraw_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_service_script.h"
#include "ads/attach_ad_service.h"
#include "ads/sdk/ad_network_driver.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/particle_effect.h"
#include "engine/render/frame_pacing.h"
#include "engine/small_screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"
#include "scenes/advert_look.h"

namespace engine {
namespace {

using engine::fixtures::SmallScreen;
using engine::fixtures::solidPicture;

// A sprite and a burst in the world; a picture, a label, a button, a slider and a text input on
// the canvas; the tracker asked after every frame, as the window's frame loop asks it.
struct Drawn : SmallScreen {
  engine::SceneObject& die = runtime.createObject("Die");
  engine::SpriteRenderer& sprite = die.add<engine::SpriteRenderer>();
  engine::ParticleEffect& burst = die.add<engine::ParticleEffect>();
  engine::SceneObject& panel = uiObject(canvas, "Panel", {80, 80});
  engine::Image& image = panel.add<engine::Image>();
  engine::TextLabel& label = uiObject(panel, "Score", {60, 20}).add<engine::TextLabel>();
  engine::Button& button = uiObject(canvas, "Bank", {20, 20}, {0, -60}).add<engine::Button>();
  engine::Slider& slider = uiObject(canvas, "Stake", {60, 10}, {0, 60}).add<engine::Slider>();
  engine::TextInput& name = uiObject(canvas, "Name", {60, 20}, {0, 80}).add<engine::TextInput>();
  engine::UiFocus focus;
  engine::RedrawTracker tracker;

  Drawn() {
    sprite.picture = solidPicture(0xFF0000FFU);
    label.text = "300";
    button.onClick.push_back([] {});
  }

  bool frame() {
    tracker.beforeFrame(runtime);
    runtime.frame();
    return tracker.needsDrawing(runtime, &focus);
  }

  // Drawn once, then nothing changes.
  void settle() {
    frame();
    ASSERT_FALSE(frame()) << "a frame without a change is drawn";
  }

  int drawnOf(int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) drawn += frame() ? 1 : 0;
    return drawn;
  }
};

TEST(RedrawTracker, TheFirstFrameIsDrawnThenNoneUntilInputOrTheWindowAsks) {
  Drawn scene;
  EXPECT_TRUE(scene.frame());
  EXPECT_EQ(scene.drawnOf(10), 0);
  scene.tracker.invalidate();
  EXPECT_TRUE(scene.frame());
  EXPECT_FALSE(scene.frame());
}

// Settled, changed, and asked: the change is drawn in its frame.
void expectDrawn(const char* change, const std::function<void(Drawn&)>& make) {
  SCOPED_TRACE(change);
  Drawn scene;
  ASSERT_NO_FATAL_FAILURE(scene.settle());
  make(scene);
  EXPECT_TRUE(scene.frame());
}

TEST(RedrawTracker, EveryChangeToWhatIsDrawnIsDrawnInItsFrame) {
  expectDrawn("a sprite moves", [](Drawn& s) { s.die.setPosition({1, 0, 0}); });
  expectDrawn("a sprite turns", [](Drawn& s) { s.die.setLocalRotation({0, 0, 30}); });
  expectDrawn("a sprite grows", [](Drawn& s) { s.die.setLocalScale({2, 2, 1}); });
  expectDrawn("a sprite's picture", [](Drawn& s) { s.sprite.picture = solidPicture(0x00FF00FFU); });
  expectDrawn("a sprite's colour", [](Drawn& s) { s.sprite.color = {1, 1, 1, 0.5f}; });
  expectDrawn("a sprite hides", [](Drawn& s) { s.sprite.setEnabled(false); });
  expectDrawn("a burst plays", [](Drawn& s) { s.burst.play(); });
  expectDrawn("the camera moves", [](Drawn& s) { s.camera.setPosition({0, 1, 0}); });
  expectDrawn("the camera's background",
              [](Drawn& s) { s.camera.get<engine::Camera>()->background = {}; });
  expectDrawn("the screen's size", [](Drawn& s) { s.runtime.screen().width = 300; });
  expectDrawn("a panel slides", [](Drawn& s) { s.panel.setLocalPosition({0, 10, 0}); });
  expectDrawn("a panel closes", [](Drawn& s) { s.panel.setActive(false); });
  expectDrawn("a picture's colour", [](Drawn& s) { s.image.color = {0, 0, 0, 1}; });
  expectDrawn("a label's text", [](Drawn& s) { s.label.text = "350"; });
  expectDrawn("a label's colour", [](Drawn& s) { s.label.color = {1, 0, 0, 1}; });
  expectDrawn("a label's size", [](Drawn& s) { s.label.fontSize = 12; });
  expectDrawn("a button greys", [](Drawn& s) { s.button.interactable = false; });
  expectDrawn("a slider's value", [](Drawn& s) { s.slider.setValue(0.5f); });
  expectDrawn("a typed name", [](Drawn& s) { s.name.setText("Ann"); });
  expectDrawn("the pointer holds a button", [](Drawn& s) { s.focus.pressed = &s.button.object(); });
  expectDrawn("Tab moves the focus", [](Drawn& s) { s.focus.keyboard = &s.button.object(); });
  expectDrawn("the caret comes", [](Drawn& s) { s.focus.editing = &s.name.object(); });
}

TEST(RedrawTracker, AChangeToNothingDrawnDrawsNothing) {
  Drawn scene;
  ASSERT_NO_FATAL_FAILURE(scene.settle());
  scene.die.setName("Die0");
  scene.button.onClick.push_back([] {});
  scene.name.characterLimit = 3;
  scene.label.setEnabled(false);
  ASSERT_TRUE(scene.frame());
  scene.label.text = "unseen";
  EXPECT_FALSE(scene.frame());
}

// The tween's last step lands in a frame after which nothing is under way any more.
TEST(RedrawTracker, WhileSomethingMovesEveryFrameIsDrawnUpToTheOneInWhichItEnds) {
  Drawn scene;
  ASSERT_NO_FATAL_FAILURE(scene.settle());
  constexpr int kFrames = 6;
  engine::TweenRequest slide;
  slide.property = engine::TweenProperty::Position;
  slide.target = {1, 0, 0};
  slide.timing = engine::Timing::duration(kFrames * engine::Clock::kFrameSeconds);
  scene.runtime.tweens().start(scene.die, slide);
  EXPECT_EQ(scene.drawnOf(kFrames), kFrames);
  EXPECT_EQ(scene.die.position().x, 1.0f);
  EXPECT_FALSE(scene.frame());
}

// A pulse that loops while the game waits is drawn at its own slow rate; a burst of particles,
// like everything under way, at the display's.
TEST(RedrawTracker, ALoopingAnimationAloneIsAmbientAndIsFramedAtItsOwnRate) {
  Drawn scene;
  auto& pulse = scene.panel.add<engine::Animator>();
  engine::AnimationClip clip;
  clip.loops = true;
  clip.pose = [](engine::SceneObject& panel, double time) {
    panel.setLocalScale({1.0f + float(time), 1.0f, 1.0f});
  };
  pulse.states = {{"", clip}};
  // The states came after the animator was enabled, as a scene builder's come before.
  pulse.setBool("Pulse", false);
  scene.frame();
  EXPECT_EQ(scene.tracker.motionAfterFrame(), Motion::Ambient);
  EXPECT_TRUE(scene.frame()) << "the pulse is not drawn";
  EXPECT_LE(idleWaitSeconds(scene.runtime, Motion::Ambient), kAmbientFrameSeconds);
  EXPECT_GT(idleWaitSeconds(scene.runtime, Motion::Still), kAmbientFrameSeconds);

  scene.burst.play();
  scene.frame();
  EXPECT_EQ(scene.tracker.motionAfterFrame(), Motion::Moving);
}

// The network's thread hands its news to the game in a frame of its own choosing, and nothing in
// the runtime is under way meanwhile.
TEST(RedrawTracker, WhatTheAdNetworkShowsIsDrawnWhenItComesAndAsItCountsDown) {
  Drawn scene;
  AdServiceScript* service = ads::attachAdService(
      scene.runtime, scene.runtime.createObject("adService"), scenes::advertLook());
  ASSERT_NO_FATAL_FAILURE(scene.settle());
  ASSERT_TRUE(ads::sdk::adsTestControls(scene.runtime)->loadAllPending());
  EXPECT_TRUE(scene.frame()) << "the banner is not drawn";
  EXPECT_FALSE(scene.frame());

  service->ShowInterstitialAd();
  constexpr int kSecond = int(1.0 / engine::Clock::kFrameSeconds);
  EXPECT_GT(scene.drawnOf(kSecond), 0) << "the advert is not drawn";
  ASSERT_FALSE(scene.frame());
  // Its countdown ticks once a second.
  EXPECT_EQ(scene.drawnOf(kSecond), 1);
}

}  // namespace
}  // namespace engine
