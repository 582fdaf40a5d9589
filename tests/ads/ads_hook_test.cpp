/*
 * Runs short scenario texts against the real game's scenes to check that their `ads` lines reach
 * the run's ad network. Each text goes through a new runner with the hook installed, and the
 * result is read from the exit code and the two output streams.
 */
#include "app/script/ads_hook.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/script/game_setup.h"
#include "app/script/script_runner.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "game/state/run_state.h"
#include "menus/ui_controller.h"

namespace {

// The real game's scenes run by a script whose `ads` lines go through the hook.
class AdsHookTest : public testing::Test {
 protected:
  AdsHookTest() { script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>()); }
  // The run state lives outside the runtime, so it is cleared here to keep it from the next test.
  ~AdsHookTest() override { resetRunState(); }

  int run(std::string_view text) {
    script::ScriptRunner runner(runtime, out, err);
    runner.hooks.ads = script::adsHook(runtime);
    return runner.runText(text, "t.scenario");
  }

  engine::Runtime runtime;
  std::ostringstream out;
  std::ostringstream err;
};

// Each wait of 0.02 s outlasts one 1/60 s frame, giving the network's callbacks a frame to take
// effect. The reward lifts the first-run 500 chips to 520.
TEST_F(AdsHookTest, TheAdsLinesLoadFailEarnAndCloseOnTheRunsNetwork) {
  int exit = run(R"(load Splash
set gamePlayMode SINGLE_PLAYER
load SinglePlayerBet
ads ready
wait 0.02
expect log "Rewarded Ad Loaded..."
press DialogeOpenFun:INAppDialoge
press WatchedVedioChips
wait 0.02
ads earn
wait 0.02
expect log "Give Reward here"
expect pref ChipsValueSignleMode_Key 520
ads close
wait 0.02
expect log "Rewarded Ad Closed..."
ads fail
wait 0.02
expect log "Rewarded Ad Failed To Be Loaded..."
)");
  EXPECT_EQ(exit, script::kAllHeld) << out.str() << err.str();
  EXPECT_EQ(out.str(), "5 passed, 0 failed\n");
}

struct NoNetwork {
  const char* what;
  const char* script;
};

const NoNetwork kNoNetwork[] = {
    {"started past the start-up scene", "load MainMenu\nads ready\n"},
    {"switched off by a setting", "pref int AdNetwork_Off 1\nload Splash\nads ready\n"},
};

TEST_F(AdsHookTest, WithoutANetworkTheFirstAdsLineStopsTheScript) {
  for (const NoNetwork& noNetwork : kNoNetwork) {
    // Both rows share one error stream, so without this the first row's message could satisfy the
    // second row's check.
    err.str("");
    EXPECT_EQ(run(noNetwork.script), script::kCannotRun) << noNetwork.what;
    EXPECT_NE(err.str().find(": no ad network runs"), std::string::npos) << err.str();
  }
}

}  // namespace
