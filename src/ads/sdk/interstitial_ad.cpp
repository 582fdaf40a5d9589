/*
 * Offers a full-screen advert that pays nothing, turning load results and screen callbacks into
 * its events.
 */
#include "ads/sdk/interstitial_ad.h"

#include <utility>

#include "ads/sdk/ad_network.h"

namespace ads::sdk {

std::shared_ptr<InterstitialAd> InterstitialAd::create(AdNetwork& network, std::string unitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(network, std::move(unitId)));
}

void InterstitialAd::loadAd(const AdRequest&) {
  fetch([ad = self<InterstitialAd>()](AdWorld&, bool filled) {
    filled ? ad->onAdLoaded.raise() : ad->onAdFailedToLoad.raise(noFill());
  });
}

void InterstitialAd::show() {
  auto ad = self<InterstitialAd>();
  // The two empty entries are earn and refused, so a show that is turned down ends without an
  // event.
  showFullScreen({FullScreenKind::Interstitial,
                  network().settings().interstitialSeconds,
                  {},
                  [ad] { ad->onAdOpening.raise(); },
                  [ad] { ad->onAdClosed.raise(); },
                  {}});
}

}  // namespace ads::sdk
