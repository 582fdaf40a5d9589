/*
 * Plays adverts over a 200 by 400 pixel game screen and checks both what is drawn and where input
 * ends up. The fixture puts the ad service and a game button on one runtime, and sends it pointer
 * and keyboard events through input objects that share one focus. Requests and events are followed
 * by frames, since the runtime moves on only when a frame runs. Tests then look at the network's
 * full-screen state, at single rendered pixels and at the count of clicks on the button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/ad_service_script.h"
#include "ads/attach_ad_service.h"
#include "ads/sdk/ad_network_driver.h"
#include "art/palette.h"
#include "backend/sdl/key_map.h"
#include "backend/sdl/screenshot.h"
#include "backend/sdl/sdl_text_entry.h"
#include "backend/sdl_pixels.h"
#include "engine/input/keyboard_input.h"
#include "engine/input/pointer_input.h"
#include "engine/small_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "scenes/advert_look.h"

namespace desktop {
namespace {

using ads::sdk::FullScreenKind;
using engine::fixtures::SmallScreen;
using pixels::Rgba;

// Seconds from asking for an interstitial to its showing. showInterstitial waits just this long,
// so a longer delay in the service would fail its last assertion.
constexpr double kShowDelay = 0.2;
// The small screen's centre, and a point inside the close button's disc beside
// its letter.
constexpr engine::ScreenPoint kCentre{100, 200};
constexpr engine::ScreenPoint kCloseButton{179, 15};
// Inside the banner, the bottom 8% of the screen.
constexpr engine::ScreenPoint kBanner{100, 390};
constexpr int kTolerance = 8;

bool near(Rgba pixel, engine::Color color) {
  auto close = [](int got, float want) {
    // Colours hold 0 to 1 and pixels 0 to 255: a wanted 0.5 becomes 128, so 120 to 136 pass. Alpha
    // is not compared.
    return std::abs(got - std::lround(want * 255)) <= kTolerance;
  };
  return close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b);
}

// The small screen with the ad service on it and a button filling the middle of
// the canvas, counting the clicks that reach the game.
class SdlAdvertOverlay : public testing::Test {
 protected:
  SdlAdvertOverlay() {
    service = ads::attachAdService(screen.runtime, screen.runtime.createObject("adService"),
                                   scenes::advertLook());
    // 100 canvas units are 200 pixels here, so the button spans y 100 to 300: kCentre lies on it,
    // kCloseButton and kBanner do not.
    auto& button = screen.uiObject(screen.canvas, "Game", {100, 100}).add<engine::Button>();
    button.onClick.push_back([this] { ++gameClicks; });
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) screen.runtime.frame();
  }

  // Initialised, with every advert loaded: the banner shows.
  void loadAdverts() {
    // The service needs these frames to ask for its adverts; before that nothing is pending to
    // load.
    frames(2);
    ASSERT_TRUE(ads::sdk::adsTestControls(screen.runtime)->loadAllPending());
    frames(1);
  }

  // Loaded, asked for, and on screen from the next frame after its delay.
  void showInterstitial() {
    ASSERT_NO_FATAL_FAILURE(loadAdverts());
    service->ShowInterstitialAd();
    // The delay in whole frames, plus the one that shows the advert: frames of 1/60 s would make
    // 12 + 1.
    frames(int(std::lround(kShowDelay / engine::Clock::kFrameSeconds)) + 1);
    ASSERT_EQ(shown(), FullScreenKind::Interstitial);
  }

  FullScreenKind shown() {
    return screen.runtime.findComponent<ads::sdk::AdNetworkDriver>()
        ->network()
        .display()
        .fullScreen;
  }

  // The scancode must be one that keyOf maps, as its result is dereferenced unchecked. A nonzero
  // repeat marks a key held down rather than newly pressed.
  void key(SDL_Scancode scancode, Uint8 repeat = 0) {
    keyboard.keyDown({*keyOf(scancode), false, repeat != 0});
    frames(1);
  }

  void click(engine::ScreenPoint at) {
    pointer.down(at);
    pointer.up(at);
    frames(1);
  }

  Rgba pixelAt(engine::ScreenPoint at) {
    std::string error;
    SurfacePtr surface = renderToSurface(screen.runtime, error);
    EXPECT_NE(surface, nullptr) << error;
    // A failed render is already reported above; the blank pixel lets the test run on without
    // touching a null surface.
    if (!surface) return {};
    return pixels::pixelAt(*surface, int(at.x), int(at.y));
  }

  SmallScreen screen;
  AdServiceScript* service = nullptr;
  engine::UiFocus focus;
  SdlTextEntry entry;
  // Built from the runtime, focus and entry, so it must be declared after all three; the same goes
  // for the keyboard.
  engine::PointerInput pointer{screen.runtime, focus, entry};
  engine::KeyboardInput keyboard{screen.runtime, focus, entry};
  int gameClicks = 0;
};

TEST_F(SdlAdvertOverlay, NothingShowingDrawsNothingAndKeepsNoClick) {
  frames(2);
  EXPECT_FALSE(near(pixelAt(kCentre), art::palette::panelDeep));
  click(kCentre);
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(SdlAdvertOverlay, AnInterstitialCoversTheGameWithADarkPanelAndARoundCloseButton) {
  showInterstitial();
  EXPECT_TRUE(pixels::darkish(pixelAt(kCentre)));
  EXPECT_TRUE(near(pixelAt(kCloseButton), art::palette::ember));
}

TEST_F(SdlAdvertOverlay, APressOnThePanelNeverReachesTheGame) {
  showInterstitial();
  click(kCentre);
  EXPECT_EQ(gameClicks, 0);
  EXPECT_EQ(shown(), FullScreenKind::Interstitial);
}

TEST_F(SdlAdvertOverlay, TheCloseButtonClosesTheAdvertAndTheGameShowsAgain) {
  showInterstitial();
  click(kCloseButton);
  EXPECT_EQ(shown(), FullScreenKind::None);
  EXPECT_FALSE(pixels::darkish(pixelAt(kCentre)));
  // The total of one also shows that the click on the close button did not count as a game click.
  click(kCentre);
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(SdlAdvertOverlay, TheBannerStripsTheBottomAndATapOnItOpensItsPage) {
  loadAdverts();
  EXPECT_TRUE(near(pixelAt(kBanner), art::palette::ivory));
  // 40 pixels higher is y 350, clear of the banner, whose 8% of 400 pixels starts at y 368.
  EXPECT_FALSE(
      near(pixelAt({kBanner.x, kBanner.y - SmallScreen::kHeight / 10.0f}), art::palette::ivory));
  click(kBanner);
  EXPECT_EQ(shown(), FullScreenKind::BannerPage);
  EXPECT_TRUE(pixels::darkish(pixelAt(kCentre)));
  click(kCloseButton);
  EXPECT_EQ(shown(), FullScreenKind::None);
  EXPECT_EQ(gameClicks, 0);
}

// Escape closes it, as a phone's back key does; nothing else gets past it.
TEST_F(SdlAdvertOverlay, UnderAFullScreenAdvertNoKeyReachesTheGameAndEscapeClosesIt) {
  engine::SceneObject& name = screen.uiObject(screen.canvas, "Name", {80, 20}, {0, 80});
  auto& typed = name.add<engine::TextInput>();
  key(SDL_SCANCODE_TAB);
  ASSERT_EQ(focus.keyboard.get(), screen.runtime.find("Game"));
  ASSERT_NO_FATAL_FAILURE(showInterstitial());

  // With the focus on Game, Return or Space would click it and Tab would move on, so each would
  // leave a trace if it got through.
  key(SDL_SCANCODE_RETURN);
  key(SDL_SCANCODE_SPACE);
  key(SDL_SCANCODE_TAB);
  EXPECT_EQ(gameClicks, 0);
  EXPECT_EQ(focus.keyboard.get(), screen.runtime.find("Game"));
  // Opens the field directly, so that the text has somewhere to go and an empty field means it was
  // held back.
  engine::startEditing(focus, entry, name);
  keyboard.text("x");
  EXPECT_EQ(typed.text(), "");
  engine::stopEditing(focus, entry);

  key(SDL_SCANCODE_ESCAPE, 1);  // held from before: no press of its own
  EXPECT_EQ(shown(), FullScreenKind::Interstitial);
  key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(shown(), FullScreenKind::None);
  // The focus never left Game, so the same key that did nothing under the advert now clicks it.
  key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(gameClicks, 1);
}

}  // namespace
}  // namespace desktop
