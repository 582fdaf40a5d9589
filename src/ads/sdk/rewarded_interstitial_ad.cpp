/*
 * Loads an advert and hands it over through a callback, then shows it and pays through a second
 * one. Both callbacks must hold something to call, since an empty std::function throws.
 */
#include "ads/sdk/rewarded_interstitial_ad.h"

#include <utility>

#include "ads/sdk/ad_network.h"

namespace ads::sdk {

void RewardedInterstitialAd::load(AdNetwork& network, std::string unitId, const AdRequest&,
                                  Loaded loaded) {
  std::shared_ptr<RewardedInterstitialAd> ad(
      new RewardedInterstitialAd(network, std::move(unitId)));
  // Until `loaded` receives the advert, the fetch alone keeps it alive; after a failed load it is
  // destroyed with the fetch's callback.
  ad->fetch([ad, loaded = std::move(loaded)](AdWorld&, bool filled) {
    filled ? loaded(ad, std::nullopt) : loaded(nullptr, noFill());
  });
}

void RewardedInterstitialAd::show(Rewarded rewarded) {
  auto ad = self<RewardedInterstitialAd>();
  const AdSettings& settings = network().settings();
  Reward reward{settings.rewardType, settings.rewardAmount};
  showFullScreen({FullScreenKind::RewardedInterstitial, settings.rewardedSeconds,
                  [rewarded = std::move(rewarded), reward] { rewarded(reward); },
                  [ad] { ad->onAdPresented.raise(); }, [ad] { ad->onAdDismissed.raise(); },
                  [ad](const AdError& error) { ad->onAdFailedToPresent.raise(error); }});
}

}  // namespace ads::sdk
