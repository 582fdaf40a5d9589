#include "engine/ui/screen_overlay.h"

#include <gtest/gtest.h>

#include "engine/input/overlay_press.h"
#include "engine/render/overlay_layout.h"
#include "engine/runtime.h"
#include "engine/sequence.h"
#include "engine/ui/game_pause.h"

namespace engine {
namespace {

// An overlay that shows what the test sets and counts the presses it answers.
class FakeOverlay : public ScreenOverlay {
 public:
  std::string_view typeName() const override { return "FakeOverlay"; }
  OverlayContent content() const override { return shown; }
  void closeFullScreen() override { ++closes; }
  void tapBanner() override { ++bannerTaps; }

  OverlayContent shown;
  int closes = 0;
  int bannerTaps = 0;
};

constexpr int kWidth = 200;
constexpr int kHeight = 400;

class Overlay : public testing::Test {
 protected:
  Overlay() {
    runtime.screen().width = kWidth;
    runtime.screen().height = kHeight;
  }

  void showPanel() {
    overlay.shown.fullScreen = true;
    overlay.shown.title = "PANEL";
  }
  void showBanner() {
    overlay.shown.banner = true;
    overlay.shown.bannerHeightShare = 0.1f;
  }

  Runtime runtime;
  FakeOverlay& overlay = runtime.createObject("Overlay").add<FakeOverlay>();
};

// The close button is a square of 9% of the shorter side, 3% in from the top right corner; the
// banner is its share of the height along the bottom.
TEST_F(Overlay, ThePartsLieAtTheTopRightAndAlongTheBottom) {
  showPanel();
  showBanner();
  OverlayLayout layout = overlayLayout(runtime);
  EXPECT_FLOAT_EQ(layout.closeButton.x, 200 - 6 - 18);
  EXPECT_FLOAT_EQ(layout.closeButton.y, 6);
  EXPECT_FLOAT_EQ(layout.closeButton.width, 18);
  EXPECT_FLOAT_EQ(layout.banner.y, 360);
  EXPECT_FLOAT_EQ(layout.banner.height, 40);
  EXPECT_FLOAT_EQ(layout.banner.width, 200);
}

TEST_F(Overlay, PressesReachTheTopmostPartOnly) {
  struct Case {
    const char* name;
    bool panel;
    bool banner;
    ScreenPoint at;
    bool taken;
    int closes;
    int bannerTaps;
  };
  const Case cases[] = {
      {"nothing shows", false, false, {100, 380}, false, 0, 0},
      {"on the banner", false, true, {100, 380}, true, 0, 1},
      {"above the banner", false, true, {100, 300}, false, 0, 0},
      {"on the panel", true, false, {100, 200}, true, 0, 0},
      {"the panel lies over the banner", true, true, {100, 380}, true, 0, 0},
      {"in the close button's disc", true, false, {185, 15}, true, 1, 0},
      {"in the close button's corner, outside its disc", true, false, {177, 7}, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay.shown = {};
    overlay.closes = overlay.bannerTaps = 0;
    if (c.panel) showPanel();
    if (c.banner) showBanner();
    EXPECT_EQ(pressOverlay(runtime, c.at), c.taken);
    EXPECT_EQ(overlay.closes, c.closes);
    EXPECT_EQ(overlay.bannerTaps, c.bannerTaps);
  }
}

TEST_F(Overlay, TheKeyboardClosesOnlyAPanelThatShows) {
  showBanner();
  EXPECT_FALSE(fullScreenOverlayShows(runtime));
  closeFullScreenOverlay(runtime);
  EXPECT_EQ(overlay.closes, 0);
  showPanel();
  EXPECT_TRUE(fullScreenOverlayShows(runtime));
  closeFullScreenOverlay(runtime);
  EXPECT_EQ(overlay.closes, 1);
}

// Counts what the game's time brings it: a delayed call, the steps of a sequence, a tween.
class GameTimer : public Component {
 public:
  std::string_view typeName() const override { return "GameTimer"; }
  void describe(Members& members) override {
    members.operation("Ring", [this] { ++rings; });
  }
  void start() override {
    invoke("Ring", 0.5);
    startSequence(steps());
    runtime().tweens().start(object(), {TweenProperty::LocalPosition,
                                        Vec3{1, 0, 0},
                                        Timing::duration(0.5f),
                                        Ease::Linear,
                                        nullptr,
                                        {}});
  }
  Sequence steps() {
    co_await wait(0.5);
    ++steps_;
  }
  int rings = 0;
  int steps_ = 0;
};

// A full-screen panel covers the game as a phone's advert does, and the game is paused under it:
// its clock, delayed calls, sequences and tweens stand still and go on when the panel goes. The
// overlay's own time runs on all the while.
TEST_F(Overlay, UnderAFullScreenPanelTheGamesTimeStandsStillAndTheOverlaysRunsOn) {
  auto& timer = runtime.createObject("Timer").add<GameTimer>();
  runtime.frame();
  showPanel();
  for (int i = 0; i < 60; ++i) runtime.frame();
  EXPECT_NEAR(runtime.clock().now(), 1.0 / 60, 1e-9);
  EXPECT_NEAR(runtime.frameClock().now(), 61.0 / 60, 1e-9);
  EXPECT_EQ(timer.rings + timer.steps_, 0);
  EXPECT_EQ(timer.object().localPosition().x, 0.0f);

  overlay.shown.fullScreen = false;  // the banner alone pauses nothing
  showBanner();
  for (int i = 0; i < 29; ++i) runtime.frame();
  EXPECT_EQ(timer.rings, 0);
  runtime.frame();
  EXPECT_EQ(timer.rings, 1);
  EXPECT_EQ(timer.steps_, 1);
  EXPECT_FLOAT_EQ(timer.object().localPosition().x, 1.0f);
  EXPECT_NEAR(runtime.clock().now(), 31.0 / 60, 1e-9);
  EXPECT_NEAR(runtime.frameClock().now(), 91.0 / 60, 1e-9);
}

// A pause menu holds the game still in the same way while it is open, and only while it is open:
// a closed one (inactive) or one switched off pauses nothing.
TEST_F(Overlay, WhileAPausingDialogIsOpenTheGamesTimeStandsStill) {
  auto& timer = runtime.createObject("Timer").add<GameTimer>();
  SceneObject& menu = runtime.createObject("Menu");
  auto& pause = menu.add<PausesGame>();
  menu.setActive(false);
  runtime.frame();
  menu.setActive(true);
  for (int i = 0; i < 60; ++i) runtime.frame();
  EXPECT_TRUE(runtime.gamePaused());
  EXPECT_EQ(timer.rings + timer.steps_, 0);
  EXPECT_EQ(timer.object().localPosition().x, 0.0f);
  EXPECT_NEAR(runtime.frameClock().now(), 61.0 / 60, 1e-9);

  pause.setEnabled(false);
  EXPECT_FALSE(runtime.gamePaused());
  pause.setEnabled(true);
  menu.setActive(false);
  for (int i = 0; i < 30; ++i) runtime.frame();
  EXPECT_EQ(timer.rings, 1);
  EXPECT_EQ(timer.steps_, 1);
  EXPECT_NEAR(runtime.clock().now(), 31.0 / 60, 1e-9);
}

TEST(OverlayCountdown, ShowsTheWholeSecondsLeftRoundedUpAndNoneUntilClosed) {
  OverlayContent content;
  EXPECT_EQ(overlayCountdown(content, 0.0), std::nullopt);
  content.endsAt = 5.0;
  EXPECT_EQ(overlayCountdown(content, 0.0), 5);
  EXPECT_EQ(overlayCountdown(content, 0.5), 5);
  EXPECT_EQ(overlayCountdown(content, 4.2), 1);
  EXPECT_EQ(overlayCountdown(content, 6.0), 0);
}

}  // namespace
}  // namespace engine
