#pragma once

#include <memory>
#include <string>

#include "ads/sdk/ad_event.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/advert.h"

namespace ads::sdk {

// A full-screen advert with a close button that leaves by itself after the interstitial length.
class InterstitialAd final : public Advert {
 public:
  static std::shared_ptr<InterstitialAd> create(AdNetwork& network, std::string unitId);

  AdEvent<> onAdLoaded;
  AdEvent<AdError> onAdFailedToLoad;
  AdEvent<> onAdOpening;
  AdEvent<> onAdClosed;

  void loadAd(const AdRequest& request);
  using Advert::isLoaded;
  // Does nothing unless loaded; the format reports no failure to show.
  void show();
  using Advert::destroy;

 private:
  InterstitialAd(AdNetwork& network, std::string unitId) : Advert(network, std::move(unitId)) {}
};

}  // namespace ads::sdk
