// The ad service's rewarded interstitials: loading one, following its events, showing it.
#include <fmt/format.h>

#include "ads/ad_service_script.h"

// Unlike the other formats, the advert arrives through a load callback, so rewardedInterstitialAd
// stays as it was until a load succeeds.
void AdServiceScript::RequestAndLoadRewardedInterstitialAd() {
  logLine("Requesting Rewarded Interstitial Ad.");
  ads::AdServicePost toMain = post();
  ads::sdk::RewardedInterstitialAd::load(
      *network_, std::string(ads::sdk::kRewardedInterstitialUnitId), CreateAdRequest(),
      [toMain](std::shared_ptr<ads::sdk::RewardedInterstitialAd> ad,
               std::optional<ads::sdk::AdError> error) {
        if (error) {
          toMain.log("RewardedInterstitialAd load failed, error: " + ads::sdk::toText(*error));
          return;
        }
        // The captured pointer keeps the advert alive until the main thread stores it. Its events
        // are subscribed in the same step, before anything can show it from the field.
        toMain([ad](AdServiceScript& service) {
          service.rewardedInterstitialAd = ad;
          service.logLine("RewardedInterstitialAd loaded");
          service.subscribe(ad);
        });
      });
}

// Leaving the screen clears the stored advert, unless a newer one has been stored meanwhile.
void AdServiceScript::subscribe(const std::shared_ptr<ads::sdk::RewardedInterstitialAd>& ad) {
  ads::AdServicePost toMain = post();
  std::weak_ptr<ads::sdk::RewardedInterstitialAd> shown = ad;  // weak: the advert holds these
  auto forget = [toMain, shown](std::string line) {
    toMain([shown, line = std::move(line)](AdServiceScript& service) {
      service.logLine(line);
      // If advert B was stored while A was on screen, lock gives A, or null once A is gone.
      // Neither equals B, so B stays.
      if (service.rewardedInterstitialAd == shown.lock()) service.rewardedInterstitialAd.reset();
    });
  };
  ad->onAdPresented.subscribe([toMain] { toMain.log("Rewarded Interstitial presented."); });
  ad->onAdDismissed.subscribe([forget] { forget("Rewarded Interstitial dismissed."); });
  ad->onAdFailedToPresent.subscribe(
      [forget](const ads::sdk::AdError&) { forget("Rewarded Interstitial failed to present."); });
}

// Leaves the field set; the dismissed or failed-to-present handler clears it later.
void AdServiceScript::ShowRewardedInterstitialAd() {
  if (!rewardedInterstitialAd) {
    logLine("Rewarded ad is not ready yet.");
    return;
  }
  ads::AdServicePost toMain = post();
  // The reward is only logged here; no reward delegate is invoked.
  rewardedInterstitialAd->show([toMain](const ads::sdk::Reward& reward) {
    toMain.log("User Rewarded: " + fmt::format("{}", reward.amount));
  });
}
