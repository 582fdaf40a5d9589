/*
 * Connects the game's ad calls to the ad service. While enabled, the manager listens on two static
 * delegates: its own, which carries requests for a video, and the service's, which is raised when
 * a video has paid. Interstitial and banner calls go straight through serviceFor(), which looks
 * the service up afresh each time and logs the call's name when there is none.
 */
#include "ads/ads_call_manager.h"

#include <string>

#include "ads/ad_field_views.h"
#include "ads/ad_service_script.h"
#include "ads/no_ad_service.h"
#include "engine/runtime.h"
#include "menus/ui_controller.h"

void AdsCallManager::describe(engine::Members& members) {
  members.field(MEMBER(adsCallInstance))
      .field(MEMBER(callWatchAds_VideoReward))
      .field(MEMBER(giveRewardindex))
      .field(MEMBER(UI_ControllerScript))
      .operation("ShowAd", this, &AdsCallManager::ShowAd)
      .operation("ShowBanner", this, &AdsCallManager::ShowBanner)
      .operation("HideBanner", this, &AdsCallManager::HideBanner)
      .operation("GiveReward_EndOfWatchadsVideo", this,
                 &AdsCallManager::GiveReward_EndOfWatchadsVideo);
}

// The manager that woke last is the one other code reaches.
void AdsCallManager::awake() { adsCallInstance = this; }

// Only an enabled manager shows videos and pays for them, so a manager that is gone pays nothing.
void AdsCallManager::onEnable() {
  // Both delegates are static and outlive the manager while the handlers capture `this`, so the
  // handles must be kept for onDisable(). Each enabled manager adds its own pair: with two
  // enabled, one raise reaches both.
  videoCallHandle_ = callWatchAds_VideoReward.add(
      [this](engine::SceneObject* notAvailable) { return IsRewardVideoCall(notAvailable); });
  rewardHandle_ =
      AdServiceScript::videoRewardComplete.add([this] { GiveReward_EndOfWatchadsVideo(); });
}

void AdsCallManager::onDisable() {
  // Handles count from 1, so a handle still at its initial 0 matches no entry, and removing one
  // twice does nothing.
  callWatchAds_VideoReward.remove(videoCallHandle_);
  AdServiceScript::videoRewardComplete.remove(rewardHandle_);
}

// The service shows the interstitial a fifth of a second later, if one has loaded.
void AdsCallManager::ShowAd() {
  AdServiceScript* service = serviceFor("ShowAd");
  if (service == nullptr) return;
  log("ADS CALL MarketAdsShow");
  log("ShowInterstitial ");
  service->ShowInterstitialAd();
}

void AdsCallManager::ShowBanner() { onBanner("ShowBanner", &ads::sdk::BannerView::show); }

void AdsCallManager::HideBanner() { onBanner("HideBanner", &ads::sdk::BannerView::hide); }

// Showing and hiding differ only in the member function passed in. A service that holds no banner
// yet is passed over without a log line.
void AdsCallManager::onBanner(std::string_view call, void (ads::sdk::BannerView::*act)()) {
  AdServiceScript* service = serviceFor(call);
  if (service != nullptr && service->bannerView) ((*service->bannerView).*act)();
}

AdServiceScript* AdsCallManager::serviceFor(std::string_view call) {
  AdServiceScript* service = AdServiceScript::adService.get();
  if (service == nullptr) ads::logNoAdService(runtime().log(), call);
  return service;
}

void AdsCallManager::log(std::string_view line) { runtime().log().write(std::string(line)); }

namespace ads {

// The log is a parameter because without a manager there is no component here to take a runtime
// from.
void showAdThroughInstance(engine::Log& log) {
  if (AdsCallManager* calls = AdsCallManager::adsCallInstance.get()) {
    calls->ShowAd();
  } else {
    logNoAdService(log, "ShowAd");
  }
}

}  // namespace ads
