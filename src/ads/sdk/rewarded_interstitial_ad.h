#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/sdk/ad_event.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/advert.h"

namespace ads::sdk {

// A full-screen advert that pays through the callback given to show() when it has played to the
// end. It exists only once loaded: load() hands over either the advert or the error.
class RewardedInterstitialAd final : public Advert {
 public:
  using Loaded =
      std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error)>;
  using Rewarded = std::function<void(const Reward& reward)>;

  static void load(AdNetwork& network, std::string unitId, const AdRequest& request, Loaded loaded);

  AdEvent<> onAdPresented;
  AdEvent<> onAdDismissed;
  AdEvent<AdError> onAdFailedToPresent;

  // Not loaded any more, or the screen is taken: it fails to present.
  void show(Rewarded rewarded);

 private:
  RewardedInterstitialAd(AdNetwork& network, std::string unitId)
      : Advert(network, std::move(unitId)) {}
};

}  // namespace ads::sdk
