/*
 * Turns an `ads` action into a call on the run's ad test controls, and their yes or no into a
 * Status. The lambda finds the controls, `act` picks the call, and false becomes a Stop.
 */
#include "app/script/ads_hook.h"

#include "ads/sdk/ad_network_driver.h"
#include "ads/sdk/ads_test_controls.h"

namespace script {

namespace {

bool act(ads::sdk::AdsTestControls& controls, AdsAction action) {
  switch (action) {
    case AdsAction::Ready:
      return controls.loadAllPending();
    case AdsAction::Fail:
      return controls.failAllPending();
    case AdsAction::Earn:
      return controls.earn();
    case AdsAction::Close:
      return controls.close();
  }
  return false;
}

}  // namespace

// The lambda holds the runtime by reference, so the runtime must outlive the returned function.
std::function<Status(AdsAction action)> adsHook(engine::Runtime& runtime) {
  return [&runtime](AdsAction action) -> Status {
    ads::sdk::AdsTestControls* controls = ads::sdk::adsTestControls(runtime);
    if (controls == nullptr) {
      return Stop{"no ad network runs: it starts with the scene Splash, unless AdNetwork_Off is 1"};
    }
    if (!act(*controls, action)) return Stop{"the ad network did not answer in time"};
    return Done{};
  };
}

}  // namespace script
