#include "engine/ui/screen_overlay.h"

#include <gtest/gtest.h>

#include "engine/input/overlay_press.h"
#include "engine/render/overlay_layout.h"
#include "engine/runtime.h"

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
