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

// Where each part's middle stands, as a share of the screen's height from its top.
std::vector<float> heightShares(ScreenSize size, const MenuScreen& screen) {
  resetRunState();
  engine::Runtime runtime;
  runtime.screen().width = size.width;
  runtime.screen().height = size.height;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  std::ostringstream out;
  script::ScriptRunner runner(runtime, out, out);
  EXPECT_EQ(runner.runText(std::string(screen.entry) + "settle\n", "t"), script::kAllHeld)
      << out.str();
  std::vector<engine::UiElement> elements = engine::layoutUi(runtime);
  std::vector<float> shares;
  for (const char* name : screen.parts) {
    const engine::SceneObject* part = runtime.find(name);
    auto placed = std::find_if(elements.begin(), elements.end(),
                               [part](const auto& element) { return element.object == part; });
    if (part == nullptr || placed == elements.end()) {
      ADD_FAILURE() << name << " is not on the " << screen.name;
      shares.push_back(0.0f);
      continue;
    }
    float middle = placed->rect.y + placed->rect.height / 2;
    shares.push_back(middle / static_cast<float>(size.height));
  }
  resetRunState();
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

INSTANTIATE_TEST_SUITE_P(Screens, MenuRoomTest, testing::ValuesIn(kSizes),
                         [](const auto& size) { return testing::PrintToString(size.param); });

}  // namespace
