/*
 * Registers a banner with the screen as it is created, then passes its loads and its visibility on
 * as jobs. Taps come back through two hooks that raise its events.
 */
#include "ads/sdk/banner_view.h"

#include <utility>

#include "ads/sdk/ad_network.h"

namespace ads::sdk {

// The stand-in has one size and one position, so both are taken as given.
std::shared_ptr<BannerView> BannerView::create(AdNetwork& network, std::string unitId, AdSize,
                                               AdPosition) {
  // Placing needs shared_from_this(), which works once a shared_ptr owns the banner, so it cannot
  // move into the constructor.
  std::shared_ptr<BannerView> banner(new BannerView(network, std::move(unitId)));
  banner->placeOnScreen();
  return banner;
}

void BannerView::placeOnScreen() {
  BannerHooks hooks{[banner = self<BannerView>()] { banner->onAdOpening.raise(); },
                    [banner = self<BannerView>()] { banner->onAdClosed.raise(); }};
  network().post([id = id(), hooks = std::move(hooks)](AdWorld& world) {
    world.screen().addBanner(id, hooks);
  });
}

void BannerView::loadAd(const AdRequest&) {
  fetch([banner = self<BannerView>()](AdWorld& world, bool filled) {
    if (!filled) return banner->onAdFailedToLoad.raise(noFill());
    // The screen learns of the load before the event is raised, so a listener finds it already
    // noted.
    world.screen().bannerLoaded(banner->id());
    banner->onAdLoaded.raise();
  });
}

void BannerView::show() { setVisible(true); }

void BannerView::hide() { setVisible(false); }

void BannerView::setVisible(bool visible) {
  if (destroyed()) return;
  network().post(
      [id = id(), visible](AdWorld& world) { world.screen().setBannerVisible(id, visible); });
}

}  // namespace ads::sdk
