#pragma once

#include <memory>
#include <string>

#include "ads/sdk/ad_event.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/advert.h"

namespace ads::sdk {

// A banner: once loaded the network displays it at its position until it is hidden or
// destroyed. Opening and closed are a tap that opens the advertiser's page, and that page's
// close.
class BannerView final : public Advert {
 public:
  static std::shared_ptr<BannerView> create(AdNetwork& network, std::string unitId, AdSize size,
                                            AdPosition position);

  AdEvent<> onAdLoaded;
  AdEvent<AdError> onAdFailedToLoad;
  AdEvent<> onAdOpening;
  AdEvent<> onAdClosed;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  using Advert::destroy;

 private:
  BannerView(AdNetwork& network, std::string unitId) : Advert(network, std::move(unitId)) {}
  void placeOnScreen();
  void setVisible(bool visible);
};

}  // namespace ads::sdk
