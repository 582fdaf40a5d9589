/*
 * Lists the ad service's fields and operations for the engine, initialises the ad network and asks
 * for the first adverts once that is done. start() hands the network a handler, which runs on the
 * network's thread and only queues a step through post(). The network's frame() later runs that
 * step on the main thread, where the first requests go out. The small helpers below serve those
 * requests: the request object, the choice of unit id, the log line and the way back to the main
 * thread.
 */
#include "ads/ad_service_script.h"

#include <utility>

#include "ads/ad_field_views.h"
#include "engine/runtime.h"

void AdServiceScript::describe(engine::Members& members) {
  describeFields(members);
  describeOperations(members);
}

void AdServiceScript::describeFields(engine::Members& members) {
  // adService and the two delegates are static, so every service shares them, though they are
  // listed with the instance's own fields. The network pointer is left out, as it comes in only
  // through the constructor.
  members.field(MEMBER(adService))
      .field(MEMBER(videoRewardComplete))
      .field(MEMBER(videoRewardComplete_dailyReward))
      .field(MEMBER(IsdailyRewardWatchVideo))
      .field(MEMBER(bannerId))
      .field(MEMBER(int_Id))
      .field(MEMBER(reward_Id))
      .field(MEMBER(useAndroidTestAds))
      .field(MEMBER(bannerId_Test))
      .field(MEMBER(int_Id_Test))
      .field(MEMBER(reward_Id_Test))
      .field(MEMBER(bannerView))
      .field(MEMBER(interstitialAd))
      .field(MEMBER(rewardedAd))
      .field(MEMBER(rewardedInterstitialAd));
}

// What buttons and delayed calls reach by name.
void AdServiceScript::describeOperations(engine::Members& members) {
  // The strings are the names callers use, so renaming a method must leave its string alone.
  // IsVideoLoaded answers a bool, and its lambda drops the answer.
  members.operation("RequestBannerAd", this, &AdServiceScript::RequestBannerAd)
      .operation("DestroyBannerAd", this, &AdServiceScript::DestroyBannerAd)
      .operation("ShowServiceBanner", this, &AdServiceScript::ShowServiceBanner)
      .operation("HideServiceBanner", this, &AdServiceScript::HideServiceBanner)
      .operation("RequestAndLoadInterstitialAd", this,
                 &AdServiceScript::RequestAndLoadInterstitialAd)
      .operation("ShowInterstitialAd", this, &AdServiceScript::ShowInterstitialAd)
      .operation("ShowIntAd", this, &AdServiceScript::ShowIntAd)
      .operation("DestroyInterstitialAd", this, &AdServiceScript::DestroyInterstitialAd)
      .operation("RequestAndLoadRewardedAd", this, &AdServiceScript::RequestAndLoadRewardedAd)
      .operation("IsVideoLoaded", [this] { IsVideoLoaded(); })
      .operation("ShowRewardedAd", this, &AdServiceScript::ShowRewardedAd)
      .operation("RequestAndLoadRewardedInterstitialAd", this,
                 &AdServiceScript::RequestAndLoadRewardedInterstitialAd)
      .operation("ShowRewardedInterstitialAd", this, &AdServiceScript::ShowRewardedInterstitialAd);
}

// A second service would take over here, and initialise the network again.
void AdServiceScript::awake() {
  runtime().keepAcrossLoads(object());
  adService = this;
}

// The network calls back on its own thread, and only while the main thread waits for it inside
// the driver's frame; the driver sits on this service's object, so the service is alive then.
void AdServiceScript::start() {
  network_->initialize(
      [this](const ads::sdk::InitializationStatus& status) { HandleInitCompleteAction(status); });
}

// Runs on the network's thread, so even the log lines wait for the queued step. The rewarded
// interstitial is not among these first requests.
void AdServiceScript::HandleInitCompleteAction(const ads::sdk::InitializationStatus&) {
  post()([](AdServiceScript& service) {
    service.logLine("Initialization complete");
    service.logLine("Loaded");
    service.RequestBannerAd();
    service.RequestAndLoadInterstitialAd();
    service.RequestAndLoadRewardedAd();
  });
}

ads::sdk::AdRequest AdServiceScript::CreateAdRequest() { return {}; }

void AdServiceScript::logLine(std::string line) { runtime().log().write(std::move(line)); }

// Pairs the main-thread queue with a weak reference, so that a queued step does not keep the
// service alive.
ads::AdServicePost AdServiceScript::post() {
  return {network_->dispatcher(), engine::WeakRef<AdServiceScript>(this)};
}

// Returns a reference to one of its arguments, so pass strings that outlive the result, such as
// the id fields, not temporaries.
const std::string& AdServiceScript::unitId(const std::string& production,
                                           const std::string& test) const {
  return useAndroidTestAds ? test : production;
}
