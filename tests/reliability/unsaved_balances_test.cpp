// Balances on screen never look saved when the settings file did not take them: on a full disk a
// mark shows with them until a later try gets through, without the player changing anything.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "app/script/game_setup.h"
#include "engine/runtime.h"
#include "engine/settings_files.h"
#include "engine/sqlite_settings_store.h"
#include "game/state/app_controller.h"
#include "game/state/run_state.h"
#include "menus/ui_controller.h"
#include "menus/wallet_movement.h"

namespace {

namespace fs = std::filesystem;
using settings_files::TempDir;

constexpr const char* kChips = "ChipsValueSignleMode_Key";
constexpr const char* kP1TwoPlayerChips = "ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER";
// Longer than the runtime waits between tries to save again.
constexpr double kRetryWait = 6.0;

// A screen that shows balances, and the movement of the wallet that it shows.
struct WalletScreen {
  const char* name;
  std::function<void(engine::Runtime&)> moveAndShow;
  const char* movedKey;
  int movedTo;
  friend void PrintTo(const WalletScreen& screen, std::ostream* out) { *out << screen.name; }
};

void open(engine::Runtime& runtime, const char* scene) {
  runtime.loadSceneNow(scene);
  runtime.frame();
}

UI_Controller& hud(engine::Runtime& runtime) { return *runtime.findComponent<UI_Controller>(); }

// A first run's purse of 500 chips, a stake of 5 and a prize of 20.
const WalletScreen kScreens[] = {
    {"SinglePlayerGameOver",
     [](engine::Runtime& runtime) {
       AppController::gamePlayMode = AppController::GamePlayMode::SINGLE_PLAYER;
       AppController::CurrentPrizeValue = 20;
       open(runtime, "GAMEPLAY");
       hud(runtime).GameOverDialoge_SinglePlayer(true, 3000);
     },
     kChips, 520},
    {"TwoPlayerGameOver",
     [](engine::Runtime& runtime) {
       AppController::gamePlayMode = AppController::GamePlayMode::MULTI_PLAYER;
       AppController::CurrrtBetValue = 100;
       open(runtime, "GAMEPLAY");
       hud(runtime).GameOverDialoge_Multiplayer(true, true, 3000, 2000);
     },
     kP1TwoPlayerChips, 1200},
    {"BetScreenCounters",
     [](engine::Runtime& runtime) {
       WalletMovement().singlePlayerChips(20).store();
       open(runtime, "SinglePlayerBet");
     },
     kChips, 520},
};

bool markShown(const engine::Runtime& runtime) { return runtime.find("NotSaved") != nullptr; }

// Runs in a child process, where a file size limit of zero makes every write fail as a full
// disk would. The exit code and stderr tell the parent what happened.
[[noreturn]] void showOnAFullDisk(const fs::path& dataDir, const WalletScreen& screen) {
  resetRunState();
  engine::Runtime runtime;
  script::prepareGame(runtime, engine::SqliteSettingsStore::open(dataDir, runtime.log()));
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  const rlimit noRoom{0, room.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &noRoom);
  screen.moveAndShow(runtime);
  const bool markedWhileFull = markShown(runtime);
  runtime.frame(kRetryWait);
  const bool markedWhileStillFull = markShown(runtime);
  setrlimit(RLIMIT_FSIZE, &room);
  runtime.frame(kRetryWait);
  runtime.frame();
  const bool clearedOnceSaved = !markShown(runtime);
  std::cerr << "marked while the disk was full: " << markedWhileFull << ", " << markedWhileStillFull
            << "; cleared once saved: " << clearedOnceSaved << '\n';
  std::exit(markedWhileFull && markedWhileStillFull && clearedOnceSaved ? EXIT_SUCCESS
                                                                        : EXIT_FAILURE);
}

class UnsavedBalancesTest : public testing::TestWithParam<WalletScreen> {};

TEST_P(UnsavedBalancesTest, AreMarkedUntilATryToSaveAgainGetsThrough) {
  TempDir dir;
  {
    engine::Log log;
    engine::SqliteSettingsStore::open(dir.path(), log)->setInt("Written", 1);
  }
  EXPECT_EXIT(showOnAFullDisk(dir.path(), GetParam()), testing::ExitedWithCode(EXIT_SUCCESS),
              "cleared once saved: 1");
  engine::Log log;
  const auto store = engine::SqliteSettingsStore::open(dir.path(), log);
  EXPECT_EQ(store->getInt(GetParam().movedKey), GetParam().movedTo);
}

// A store that was never meant to last, as a script's, marks nothing.
TEST(UnsavedBalances, AreNotMarkedInAStoreThatNeverLasts) {
  resetRunState();
  engine::Runtime runtime;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  kScreens[0].moveAndShow(runtime);
  EXPECT_FALSE(markShown(runtime));
  resetRunState();
}

INSTANTIATE_TEST_SUITE_P(WalletScreens, UnsavedBalancesTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<WalletScreen>& tested) {
                           return std::string(tested.param.name);
                         });

}  // namespace
