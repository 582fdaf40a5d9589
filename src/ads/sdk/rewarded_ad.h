#pragma once

#include <memory>
#include <string>

#include "ads/sdk/ad_event.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/advert.h"

namespace ads::sdk {

// A full-screen video that earns its reward when it has played to the end, then closes. Closed
// early, it earns nothing.
class RewardedAd final : public Advert {
 public:
  static std::shared_ptr<RewardedAd> create(AdNetwork& network, std::string unitId);

  AdEvent<> onAdLoaded;
  AdEvent<AdError> onAdFailedToLoad;
  AdEvent<> onAdOpening;
  AdEvent<> onAdClosed;
  AdEvent<AdError> onAdFailedToShow;
  AdEvent<Reward> onUserEarnedReward;

  void loadAd(const AdRequest& request);
  using Advert::isLoaded;
  // Not loaded, or the screen is taken: it fails to show.
  void show();

 private:
  RewardedAd(AdNetwork& network, std::string unitId) : Advert(network, std::move(unitId)) {}
};

}  // namespace ads::sdk
