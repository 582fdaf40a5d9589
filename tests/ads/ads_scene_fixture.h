#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_call_manager.h"
#include "ads/sdk/ad_network_driver.h"
#include "engine/runtime.h"
#include "game/state/run_state.h"
#include "menus/menu_fixture.h"
#include "menus/ui_controller.h"

namespace ads::test_support {

// What a stored balance reads as in these tests while nothing has been stored under its key.
inline constexpr int kAbsent = -1;
inline constexpr double kPastSplash = 0.2;
inline constexpr double kVideoSeconds = 5.0;

// The game's scenes with the advertising as a run has it: started at the start-up scene, which
// leaves the ad service and the ad calls behind for every later screen. The interstitial gate of
// the run starts closed for every test.
class AdsScenes : public MenuScenes {
 protected:
  AdsScenes() { resetRunState(); }
  ~AdsScenes() override { resetRunState(); }

  // The start-up scene, the main menu that follows it, then the screen.
  void startAt(const char* scene) {
    enter("Splash");
    advance(kPastSplash);
    enter(scene);
  }

  // Every advert asked for so far has loaded, and the service has heard of it.
  void loadAdverts() {
    ASSERT_NE(controls(), nullptr);
    ASSERT_TRUE(controls()->loadAllPending());
    runtime.frame();
  }

  sdk::AdsTestControls* controls() { return sdk::adsTestControls(runtime); }
  AdsCallManager& calls() { return *AdsCallManager::adsCallInstance.get(); }

  // The log lines written since the last call.
  std::vector<std::string> newLines() {
    std::vector<std::string> fresh = runtime.log().linesSince(mark_);
    mark_ = runtime.log().written();
    return fresh;
  }

  int stored(std::string_view key) { return runtime.settings().getInt(key, kAbsent); }

 private:
  std::size_t mark_ = 0;
};

}  // namespace ads::test_support
