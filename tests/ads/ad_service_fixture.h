#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_service_script.h"
#include "ads/attach_ad_service.h"
#include "ads/multicast_delegate.h"
#include "ads/sdk/ad_network_driver.h"
#include "engine/runtime.h"
#include "scenes/advert_look.h"

namespace ads::test_support {

// Counts the raises of a static delegate and where they ran; removes its handler when it goes,
// so no test leaves a handler behind in the static.
class DelegateProbe {
 public:
  explicit DelegateProbe(MulticastDelegate<void()>& delegate)
      : delegate_(delegate), handle_(delegate.add([this] {
          ++calls;
          thread = std::this_thread::get_id();
        })) {}
  ~DelegateProbe() { delegate_.remove(handle_); }
  DelegateProbe(const DelegateProbe&) = delete;
  DelegateProbe& operator=(const DelegateProbe&) = delete;

  int calls = 0;
  std::thread::id thread;

 private:
  MulticastDelegate<void()>& delegate_;
  MulticastDelegate<void()>::Handle handle_;
};

// A run with the ad service on a persistent object, driven frame by frame the way the game's
// loop drives it, and read through the platform log.
class AdServiceTest : public testing::Test {
 protected:
  // Attaches the service as the start-up scene would; stored settings written before count.
  void attach() {
    service = attachAdService(runtime, runtime.createObject("AdService"), scenes::advertLook());
    controls = sdk::adsTestControls(runtime);
  }

  // Attached and initialised: the three adverts have been requested.
  void startService() {
    attach();
    frames(2);
  }

  // Started, and the three adverts have loaded.
  void startLoaded() {
    startService();
    ASSERT_TRUE(controls->loadAllPending());
    frames(1);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) runtime.frame();
  }

  void wait(double seconds) {
    frames(static_cast<int>(std::lround(seconds / engine::Clock::kFrameSeconds)));
  }

  // The log lines written since the last call.
  std::vector<std::string> newLines() {
    std::vector<std::string> fresh = runtime.log().linesSince(mark_);
    mark_ = runtime.log().written();
    return fresh;
  }

  sdk::AdNetwork& network() { return runtime.findComponent<sdk::AdNetworkDriver>()->network(); }

  engine::Runtime runtime;
  AdServiceScript* service = nullptr;
  sdk::AdsTestControls* controls = nullptr;

 private:
  std::size_t mark_ = 0;
};

using Lines = std::vector<std::string>;

}  // namespace ads::test_support
