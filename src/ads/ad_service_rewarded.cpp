// The ad service's rewarded videos: loading one and showing it.
#include "ads/ad_service_script.h"

void AdServiceScript::RequestAndLoadRewardedAd() {
  logLine("Requesting Rewarded Ad.");
  // The advert this replaces may still be on screen: it keeps its handlers, so its reward and
  // its close still arrive.
  rewardedAd = ads::sdk::RewardedAd::create(*network_, unitId(reward_Id, reward_Id_Test));
  ads::AdServicePost toMain = post();
  rewardedAd->onAdLoaded.subscribe([toMain] { toMain.log("Rewarded Ad Loaded..."); });
  rewardedAd->onAdFailedToLoad.subscribe(
      [toMain](const ads::sdk::AdError&) { toMain.log("Rewarded Ad Failed To Be Loaded..."); });
  rewardedAd->onAdOpening.subscribe([toMain] { toMain.log("Rewarded Ad is Opening..."); });
  rewardedAd->onAdFailedToShow.subscribe(
      [toMain](const ads::sdk::AdError&) { toMain.log("Rewarded Ad Failed To Show..."); });
  rewardedAd->onAdClosed.subscribe([toMain] {
    toMain([](AdServiceScript& service) {
      service.logLine("Rewarded Ad Closed...");
      service.RequestAndLoadRewardedAd();
    });
  });
  rewardedAd->onUserEarnedReward.subscribe([toMain](const ads::sdk::Reward& reward) {
    toMain([reward](AdServiceScript& service) {
      service.logLine("Reward Earned " + ads::sdk::toText(reward));
      if (service.IsdailyRewardWatchVideo) {
        videoRewardComplete_dailyReward.invoke();
      } else {
        videoRewardComplete.invoke();
      }
    });
  });
  rewardedAd->loadAd(CreateAdRequest());
}

bool AdServiceScript::IsVideoLoaded() {
  if (rewardedAd) return rewardedAd->isLoaded();
  RequestAndLoadRewardedAd();
  return false;
}

// Shown without a look at the loaded flag, which the caller has consulted; the next video
// starts loading while this one plays.
void AdServiceScript::ShowRewardedAd() {
  if (rewardedAd) {
    rewardedAd->show();
    RequestAndLoadRewardedAd();
    return;
  }
  RequestAndLoadRewardedAd();
  logLine("Rewarded ad is not ready yet.");
}
