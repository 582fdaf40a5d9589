/*
 * Offers a full-screen advert that pays a reward, raising events for loads, opening, closing,
 * payment and refusal.
 */
#include "ads/sdk/rewarded_ad.h"

#include <utility>

#include "ads/sdk/ad_network.h"

namespace ads::sdk {

std::shared_ptr<RewardedAd> RewardedAd::create(AdNetwork& network, std::string unitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(network, std::move(unitId)));
}

void RewardedAd::loadAd(const AdRequest&) {
  fetch([ad = self<RewardedAd>()](AdWorld&, bool filled) {
    filled ? ad->onAdLoaded.raise() : ad->onAdFailedToLoad.raise(noFill());
  });
}

void RewardedAd::show() {
  auto ad = self<RewardedAd>();
  const AdSettings& settings = network().settings();
  // The reward is copied into the callback, so its type and amount are fixed when show() is
  // called.
  Reward reward{settings.rewardType, settings.rewardAmount};
  // Callbacks match by position: earn, opened, closed, refused. The first three share a type, so a
  // swap would still compile.
  showFullScreen({FullScreenKind::Rewarded, settings.rewardedSeconds,
                  [ad, reward] { ad->onUserEarnedReward.raise(reward); },
                  [ad] { ad->onAdOpening.raise(); }, [ad] { ad->onAdClosed.raise(); },
                  [ad](const AdError& error) { ad->onAdFailedToShow.raise(error); }});
}

}  // namespace ads::sdk
