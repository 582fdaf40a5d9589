// The ad service's interstitials: loading, showing and destroying one.
#include "ads/ad_service_script.h"

namespace {
constexpr double kShowDelaySeconds = 0.2;
}

// Destroys the advert held so far, then creates a new one and attaches its handlers before loading
// starts.
void AdServiceScript::RequestAndLoadInterstitialAd() {
  logLine("Requesting Interstitial Ad.");
  const std::string& id = unitId(int_Id, int_Id_Test);
  if (interstitialAd) interstitialAd->destroy();
  interstitialAd = ads::sdk::InterstitialAd::create(*network_, id);
  ads::AdServicePost toMain = post();
  interstitialAd->onAdLoaded.subscribe([toMain] { toMain.log("Interstitial Ad Loaded..."); });
  interstitialAd->onAdFailedToLoad.subscribe([toMain](const ads::sdk::AdError&) {
    toMain.log("Interstitial Ad Failed To Be Loaded... ");
  });
  interstitialAd->onAdOpening.subscribe([toMain] { toMain.log("Interstitial Ad is Opening..."); });
  // The next interstitial is asked for only once this one has been seen.
  interstitialAd->onAdClosed.subscribe([toMain] {
    // The reload replaces interstitialAd, a field the main thread uses, so it is queued there and
    // not run in the handler.
    toMain([](AdServiceScript& service) {
      service.RequestAndLoadInterstitialAd();
      service.logLine("Interstitial Ad Closed... ");
    });
  });
  interstitialAd->loadAd(CreateAdRequest());
}

// The delayed call finds its method by name, so the string has to match ShowIntAd.
void AdServiceScript::ShowInterstitialAd() { invoke("ShowIntAd", kShowDelaySeconds); }

void AdServiceScript::ShowIntAd() {
  if (!interstitialAd) return;
  // Checked when the delay ends, not when showing was asked for. An advert still loading is only
  // logged, with no later attempt.
  if (interstitialAd->isLoaded()) {
    interstitialAd->show();
  } else {
    logLine("Interstitial ad is not ready yet");
  }
}

void AdServiceScript::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
}
