#include "ads/sdk/ad_network_driver.h"

#include <utility>

#include "engine/runtime.h"

namespace ads::sdk {

AdNetworkDriver::AdNetworkDriver(const engine::Clock& clock, AdSettings settings)
    : network_(std::make_unique<AdNetwork>(std::move(settings), [&clock] { return clock.now(); })) {
}

void AdNetworkDriver::awake() { runtime().keepAcrossLoads(object()); }

void AdNetworkDriver::update() {
  if (!network_->frame()) runtime().log().write("The ad network did not answer in time.");
}

AdsTestControls* adsTestControls(const engine::Runtime& runtime) {
  auto* driver = runtime.findComponent<AdNetworkDriver>();
  return driver != nullptr ? &driver->network() : nullptr;
}

}  // namespace ads::sdk
