// The ad service's banner: requesting, showing, hiding and destroying it.
#include "ads/ad_service_script.h"

// Replaces any earlier banner, which is destroyed before its pointer is overwritten. The handlers
// are attached before loadAd, so no event of the load can come too early for them.
void AdServiceScript::RequestBannerAd() {
  logLine("Requesting Banner Ad.");
  const std::string& id = unitId(bannerId, bannerId_Test);
  if (bannerView) bannerView->destroy();
  bannerView = ads::sdk::BannerView::create(*network_, id, ads::sdk::AdSize::FullWidthAdaptive,
                                            ads::sdk::AdPosition::Bottom);
  // Handlers copy this instead of capturing the service, so a late event can't reach a service
  // that is gone.
  ads::AdServicePost toMain = post();
  bannerView->onAdLoaded.subscribe([toMain] { toMain.log("Banner Ad Loaded.. :"); });
  bannerView->onAdFailedToLoad.subscribe(
      [toMain](const ads::sdk::AdError&) { toMain.log("Banner Ad Failed To Be Loaded... "); });
  bannerView->onAdOpening.subscribe([toMain] { toMain.log("Banner Ad is Opening..."); });
  bannerView->onAdClosed.subscribe([toMain] { toMain.log("Banner Ad Closed..."); });
  bannerView->loadAd(CreateAdRequest());
}

void AdServiceScript::DestroyBannerAd() {
  logLine("Destroy Called...");
  if (bannerView) bannerView->destroy();
}

// Does nothing while no banner has been created.
void AdServiceScript::ShowServiceBanner() {
  if (bannerView) bannerView->show();
}

void AdServiceScript::HideServiceBanner() {
  if (bannerView) bannerView->hide();
}
