// The real `farkle` window on an X server of its own (Xvfb), driven with real mouse and keyboard
// events (xdotool) and checked on screenshots of the window (ImageMagick's import). Where the
// scene puts things comes from the same scene built in this process at the window's size.
// Skipped where the tools are missing; tools/packages.sh installs them for ./test.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "ads/sdk/ad_display.h"
#include "ads/sdk/ad_network_driver.h"
#include "ads/sdk/ad_settings.h"
#include "ads/stored_ad_settings.h"
#include "art/palette.h"
#include "backend/scene_replica.h"
#include "backend/window_pixels.h"
#include "backend/xvfb_session.h"
#include "engine/render/overlay_layout.h"
#include "engine/ui/text_input.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"

namespace xvfb {
namespace {

// A game in which player 1 throws first, whether the match is started directly or through the
// menus, and the first throw scores: there are dice to tap.
constexpr std::uint64_t kSeed = 2;

Replica replicaOf(const char* scene) { return Replica(scene, kWidth, kHeight, kSeed); }

// A die that scores shows tinted a light green: bright, its green well above its red and blue,
// where a plain die's face is near white and the felt is dark.
bool scoringDie(const ppm::Image& image, const engine::ScreenRect& rect) {
  constexpr int kBright = 180;
  constexpr int kGreenOver = 50;
  return shareOf(image, rect, [](ppm::Rgb p) {
           return p.g > kBright && p.g > p.r + kGreenOver && p.g > p.b + kGreenOver;
         }) > kMostly;
}

// --- The way into a match ---------------------------------------------------------------------

struct MenuStep {
  const char* scene;
  const char* widget;
  const char* typed = nullptr;  // typed into the widget, a text input, and ended with Enter
};

// From the main menu (where the splash leads) into a single player's match at the first goal,
// with a name typed on the way. The name is plain ASCII: xdotool types a letter outside the
// keyboard map by remapping a key for a moment, which a busy machine can miss; UTF-8 entry is
// proven on fed events in the keyboard tests.
constexpr MenuStep kIntoAMatch[] = {
    {"MainMenu", "SinglePlayerSelection"},
    {"SinglePlayerBet", "SetPlayer1_NameValue_OnValueType", "Zoe"},
    {"SinglePlayerBet", "StartGameSingleMode"},
};

// --- The match --------------------------------------------------------------------------------

// The pieces of the match as the scene built here has them.
struct Match {
  Replica replica = replicaOf("GAMEPLAY");
  ppm::Rgb table = replica.table();
  // The table as the scene draws it before the throw, the dice still in the cup and the board row
  // empty: the felt shades from the middle outwards, so each box is compared with its own part.
  ppm::Image bareTable = imageOf(replica.runtime);
  GameManager& manager = *replica.runtime.findComponent<GameManager>();
  engine::SceneObject& cup = manager.farkleDustBinController->object();
  const std::vector<engine::SceneObject*>& dice = manager.RollDicesArr;
  engine::SceneObject& firstSlot = *manager.BoardLevelObjArr[0]->child(0);
  engine::SceneObject& sheet = *manager.P1_ShowRoundFieldTextDataArryObj[0]->parent();

  ppm::Rgb tableUnder(const engine::ScreenRect& box) const { return meanOf(bareTable, box); }

  // The same release in the replica, so that it shows what the window should.
  void release(engine::SceneObject& object) {
    replica.runtime.pointerRelease(object);
    replica.settle(Replica::kSettleSeconds);
  }
};

struct XvfbWindow : Session {
  // Each widget is clicked once the window shows its scene as built here.
  void clickIntoAMatch() {
    for (const MenuStep& step : kIntoAMatch) {
      Replica scene = replicaOf(step.scene);
      engine::SceneObject* widget = scene.runtime.find(step.widget);
      ASSERT_NE(widget, nullptr) << step.scene << " has no " << step.widget;
      engine::ScreenRect rect = scene.uiRect(*widget);
      ppm::Rgb expected = meanOf(imageOf(scene.runtime), rect);
      ASSERT_TRUE(shows([&](const ppm::Image& shot) {
        return sameColour(meanOf(shot, rect), expected);
      })) << "the window does not show "
          << step.scene << " with " << step.widget;
      ASSERT_NO_FATAL_FAILURE(click(centreOf(rect)));
      if (step.typed != nullptr) {
        ASSERT_NO_FATAL_FAILURE(typeInto(scene, *widget, step.typed));
      }
    }
  }

  void typeInto(Replica& scene, engine::SceneObject& input, const char* text) {
    ASSERT_NO_FATAL_FAILURE(type(text));
    ASSERT_NO_FATAL_FAILURE(key("Return"));
    const engine::ScreenRect rect = scene.uiRect(input);
    ppm::Image untyped = imageOf(scene.runtime);
    input.get<engine::TextInput>()->setText(text);
    scene.runtime.frame();
    ppm::Image typed = imageOf(scene.runtime);
    ASSERT_LT(likeness(typed, untyped, rect), kAlike) << "typing would not show";
    ASSERT_TRUE(shows([&](const ppm::Image& shot) {
      return likeness(shot, typed, rect) >= kAlike;
    })) << "the window does not show "
        << text << " typed into " << input.name();
  }

  // Every die lands where the scene puts it; answers one that scores.
  void throwTheDice(Match& match, std::size_t& scoring) {
    engine::ScreenRect cup = match.replica.box(match.cup);
    ppm::Rgb drawn = meanOf(match.bareTable, cup);
    ASSERT_TRUE(shows([&](const ppm::Image& shot) { return sameColour(meanOf(shot, cup), drawn); }))
        << "no cup where the scene puts it";
    ASSERT_NO_FATAL_FAILURE(click(match.replica.onScreen(match.cup)));
    match.release(match.cup);
    std::optional<std::size_t> found;
    ASSERT_TRUE(shows([&](const ppm::Image& shot) {
      found.reset();
      for (std::size_t i = 0; i < match.dice.size(); ++i) {
        engine::ScreenRect die = match.replica.box(*match.dice[i]);
        if (!drawnOver(shot, die, match.tableUnder(die))) return false;
        if (!found && scoringDie(shot, die)) found = i;
      }
      return found.has_value();
    })) << "the thrown dice are not all drawn where they land, or none of them scores";
    scoring = *found;
  }

  // The die goes to the first slot of the board row, empty until then.
  void tapADie(Match& match, std::size_t die) {
    engine::ScreenRect slot = match.replica.box(match.firstSlot);
    ppm::Rgb table = match.tableUnder(slot);
    ASSERT_TRUE(shows([&](const ppm::Image& shot) { return bare(shot, slot, table); }))
        << "the board row shows a die before any was tapped";
    ASSERT_NO_FATAL_FAILURE(click(match.replica.onScreen(*match.dice[die])));
    match.release(*match.dice[die]);
    ASSERT_TRUE(shows([&](const ppm::Image& shot) { return drawnOver(shot, slot, table); }))
        << "no die in the board row's first slot after the tap";
  }

  void checkTheScoreSheet(Match& match) {
    engine::ScreenRect sheet = match.replica.uiRect(match.sheet);
    ASSERT_GT(sheet.width, 0);
    ppm::Rgb expected = meanOf(imageOf(match.replica.runtime), sheet);
    std::optional<ppm::Image> shot = screenshot();
    ASSERT_TRUE(shot);
    ppm::Rgb shown = meanOf(*shot, sheet);
    EXPECT_TRUE(sameColour(shown, expected)) << "score sheet: the window shows " << describe(shown)
                                             << " on average, the scene " << describe(expected);
    EXPECT_TRUE(drawnOver(*shot, sheet, match.table)) << "no score sheet drawn";
  }
};

// Until the menus are there, the match is the first scene. The scenes built here have no ad
// network, and the window's must show what they show: its adverts stay off.
TEST_F(XvfbWindow, ClicksIntoAMatchThrowsAndTapsADieWhereTheSceneDrawsThem) {
  engine::Runtime scenes;
  script::prepareGame(scenes, std::make_unique<engine::MemorySettingsStore>());
  bool menus = scenes.hasScene(kIntoAMatch[0].scene);
  storeInt(ads::kAdsOffKey, 1);
  ASSERT_NO_FATAL_FAILURE(startGame(menus ? "" : "GAMEPLAY", kSeed));
  if (menus) {
    ASSERT_NO_FATAL_FAILURE(clickIntoAMatch());
  }
  Match match;
  std::size_t scoring = 0;
  ASSERT_NO_FATAL_FAILURE(throwTheDice(match, scoring));
  ASSERT_NO_FATAL_FAILURE(tapADie(match, scoring));
  checkTheScoreSheet(match);
}

// --- The adverts ------------------------------------------------------------------------------

ppm::Rgb rgbOf(engine::Color color) {
  constexpr float kChannelMax = 255.0f;
  auto channel = [](float v) { return int(std::lround(v * kChannelMax)); };
  return {channel(color.r), channel(color.g), channel(color.b)};
}

// Where the network's adverts lie in a window of that size: the banner, and a page over
// everything.
engine::OverlayLayout advertsInTheWindow(ads::sdk::FullScreenKind fullScreen,
                                         engine::Screen window = {kWidth, kHeight}) {
  ads::sdk::AdDisplay display;
  display.fullScreen = fullScreen;
  display.banner = true;
  display.bannerHeightShare = ads::sdk::kBannerHeightShare;
  return engine::placeOverlay(ads::sdk::overlayContentOf(display), window);
}

// The banner shows along the bottom of the main menu; a click opens its page over the whole
// window, and the page's close button takes the next click and leaves the menu as it was.
TEST_F(XvfbWindow, DrawsTheAdvertsOverTheGameAndTheirButtonsTakeTheClicks) {
  ASSERT_NO_FATAL_FAILURE(startGame("", kSeed));
  const engine::OverlayLayout page = advertsInTheWindow(ads::sdk::FullScreenKind::BannerPage);
  const engine::ScreenRect banner = page.banner;
  const engine::ScreenRect close = page.closeButton;
  const engine::ScreenRect corner{0, 0, close.x, close.height};  // beside the close button
  const ppm::Rgb ivory = rgbOf(art::palette::ivory);
  const ppm::Rgb panel = rgbOf(art::palette::panelDeep);
  ASSERT_TRUE(shows([&](const ppm::Image& shot) { return bare(shot, banner, ivory); }))
      << "no banner along the bottom of the window";

  ASSERT_NO_FATAL_FAILURE(click(centreOf(banner)));
  ASSERT_TRUE(shows([&](const ppm::Image& shot) {
    return bare(shot, corner, panel) && bare(shot, close, rgbOf(art::palette::ember));
  })) << "the banner's page does not cover the window with its close button";

  ASSERT_NO_FATAL_FAILURE(click(centreOf(close)));
  Replica menu = replicaOf("MainMenu");
  engine::ScreenRect mode = menu.uiRect(*menu.runtime.find(kIntoAMatch[0].widget));
  ppm::Rgb expected = meanOf(imageOf(menu.runtime), mode);
  ASSERT_TRUE(shows([&](const ppm::Image& shot) {
    return bare(shot, banner, ivory) && sameColour(meanOf(shot, mode), expected);
  })) << "the closed page does not leave the menu and its banner as they were";
}

// --- Full screen ------------------------------------------------------------------------------

// An X server without a window manager, as Xvfb is: nothing but the game itself makes its window
// fill the screen.
struct XvfbFullScreen : Session {
  static constexpr engine::Screen kScreen{1280, 720};
  XvfbFullScreen() {
    screenSize = "1280x720";
    // Mesa's GLX has crashed now and then under AddressSanitizer as SDL made an OpenGL context
    // for a full-screen window; drawn without OpenGL, the window is laid out and drawn the same.
    gameEnvironment["SDL_RENDER_DRIVER"] = "software";
    gameEnvironment["SDL_FRAMEBUFFER_ACCELERATION"] = "0";
  }
};

// The window fills the screen, and the game is laid out for the window it really has: the banner
// runs along the window's whole bottom edge. SDL may open the window anew as it goes full screen,
// so the window is looked up again each time.
TEST_F(XvfbFullScreen, WithoutAWindowManagerTheWindowFillsTheScreenAndTheGameTheWindow) {
  ASSERT_NO_FATAL_FAILURE(startGame("", kSeed, {"--fullscreen"}));
  const engine::ScreenRect banner =
      advertsInTheWindow(ads::sdk::FullScreenKind::None, kScreen).banner;
  const ppm::Rgb ivory = rgbOf(art::palette::ivory);
  std::optional<ppm::Image> last;
  EXPECT_TRUE(eventually([&] {
    last = findWindow() ? screenshot() : std::nullopt;
    return last && last->width == kScreen.width && last->height == kScreen.height &&
           bare(*last, banner, ivory);
  })) << "the window is "
      << (last ? last->width : 0) << " x " << (last ? last->height : 0)
      << ", its bottom edge no banner";
}

}  // namespace
}  // namespace xvfb
