#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/game_setup.h"
#include "app/script/script_runner.h"
#include "engine/memory_settings_store.h"
#include "engine/render/ui_layout.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "game/state/run_state.h"

// The menus at the screen sizes of real devices: a screen taller than the portrait spreads its
// rows over the whole height, as the portrait spreads them over its own, instead of leaving the
// room there is as empty felt under them.

namespace {

struct ScreenSize {
  int width;
  int height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

constexpr ScreenSize kPortrait{1080, 1920};
// The portrait at half its size, tall phones of the screen fitting's rows and of none, a tablet,
// a desktop.
constexpr std::array kSizes{ScreenSize{540, 960},   ScreenSize{1080, 2340}, ScreenSize{1080, 2160},
                            ScreenSize{1440, 2960}, ScreenSize{1536, 2048}, ScreenSize{1920, 1080}};

// A part's middle may stand this share of the height off the portrait's place: rounding, not the
// tenth of a screen that rows left at the top leave under them.
constexpr float kMostShareDifference = 0.005f;

// A tablet's 3 : 4, the widest shape the menus' column spans.
constexpr int kTabletWidth = 3;
constexpr int kTabletHeight = 4;

// Each screen with the parts from its top to its bottom edge.
struct MenuScreen {
  const char* name;
  const char* entry;
  std::vector<const char*> parts;
};

const std::vector<MenuScreen>& menuScreens() {
  static const std::vector<MenuScreen> screens{
      {"main menu",
       "load MainMenu\n",
       {"Title", "Die", "SinglePlayerSelection", "VsComputerSelection",
        "DialogeOpenFun:SettingDB"}},
      {"goal selection",
       "load SinglePlayerBet\n",
       {"LoadScene:MainMenu", "PlayerPanel", "PowerDiceOption", "SelectGoalPoint_Fun:1",
        "SelectGoalPoint_Fun:4", "OnProgressBetChangerFun", "StartGameSingleMode"}},
      {"two-player bets",
       "set gamePlayMode MULTI_PLAYER\nload MultiPlayerBet\n",
       {"LoadScene:MainMenu", "Player1Panel", "Player2Panel", "PowerDiceOption", "GoaldDisplayText",
        "SelectBet_Fun:1", "SelectBet_Fun:5", "StartGameMultiMode"}},
      {"bets against the computer",
       "set gamePlayMode VsCOMPUTER\nload MultiPlayerBet\n",
       {"DialogeOpenFun:INAppDialoge", "Player2Panel", "SelectComputerLevel:EXPERT",
        "SelectBet_Fun:1", "SelectBet_Fun:5", "StartGameMultiMode"}},
  };
  return screens;
}

// Where each part stands on the screen once it has been entered by `entry`.
std::vector<engine::ScreenRect> placedParts(ScreenSize size, const std::string& entry,
                                            const std::vector<const char*>& parts,
                                            const char* screenName) {
  resetRunState();
  engine::Runtime runtime;
  runtime.screen().width = size.width;
  runtime.screen().height = size.height;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  std::ostringstream out;
  script::ScriptRunner runner(runtime, out, out);
  EXPECT_EQ(runner.runText(entry + "settle\n", "t"), script::kAllHeld) << out.str();
  std::vector<engine::UiElement> elements = engine::layoutUi(runtime);
  std::vector<engine::ScreenRect> placed;
  for (const char* name : parts) {
    const engine::SceneObject* part = runtime.find(name);
    auto found = std::find_if(elements.begin(), elements.end(),
                              [part](const auto& element) { return element.object == part; });
    if (part == nullptr || found == elements.end()) {
      ADD_FAILURE() << name << " is not on the " << screenName;
      placed.push_back({});
      continue;
    }
    placed.push_back(found->rect);
  }
  resetRunState();
  return placed;
}

// Where each part's middle stands, as a share of the screen's height from its top.
std::vector<float> heightShares(ScreenSize size, const MenuScreen& screen) {
  std::vector<float> shares;
  for (const engine::ScreenRect& rect :
       placedParts(size, screen.entry, screen.parts, screen.name)) {
    shares.push_back((rect.y + rect.height / 2) / static_cast<float>(size.height));
  }
  return shares;
}

class MenuRoomTest : public testing::TestWithParam<ScreenSize> {};

TEST_P(MenuRoomTest, EveryRowKeepsThePortraitsShareOfTheHeight) {
  for (const MenuScreen& screen : menuScreens()) {
    std::vector<float> portrait = heightShares(kPortrait, screen);
    std::vector<float> here = heightShares(GetParam(), screen);
    for (std::size_t i = 0; i < screen.parts.size() && i < here.size(); ++i) {
      EXPECT_NEAR(here[i], portrait[i], kMostShareDifference)
          << screen.parts[i] << " on the " << screen.name;
    }
  }
}

// Up to a tablet's shape the column of a bet screen spans the screen, and the top bar's buttons
// stand as far into its corners as on the portrait, not in a middle strip with felt beside it.
TEST_P(MenuRoomTest, ABetScreenSpansTheWidthUpToATablets) {
  const ScreenSize size = GetParam();
  if (size.width * kTabletHeight > size.height * kTabletWidth)
    GTEST_SKIP() << "wider than a tablet";
  const std::string entry = "set gamePlayMode VsCOMPUTER\nload MultiPlayerBet\n";
  const std::vector<const char*> parts{"Column", "LoadScene:MainMenu",
                                       "DialogeOpenFun:INAppDialoge"};
  auto edgeShares = [&](ScreenSize on) {
    std::vector<engine::ScreenRect> placed = placedParts(on, entry, parts, "bet screen");
    const engine::ScreenRect& column = placed[0];
    EXPECT_NEAR(column.width, static_cast<float>(on.width), 1.0f) << "the column's width";
    return std::array{(placed[1].x - column.x) / column.width,
                      (column.x + column.width - placed[2].x - placed[2].width) / column.width};
  };
  std::array portrait = edgeShares(kPortrait);
  std::array here = edgeShares(size);
  EXPECT_NEAR(here[0], portrait[0], kMostShareDifference) << "the way back";
  EXPECT_NEAR(here[1], portrait[1], kMostShareDifference) << "the top-up button";
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuRoomTest, testing::ValuesIn(kSizes),
                         [](const auto& size) { return testing::PrintToString(size.param); });

}  // namespace
