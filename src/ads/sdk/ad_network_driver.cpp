/*
 * Ties the ad network to the engine's frame: update() lets it catch up, content() translates its
 * display for drawing, and presses on the adverts go back to it. Calls that wait for the network's
 * thread can time out, and each timeout is logged through reportSilence().
 */
#include "ads/sdk/ad_network_driver.h"

#include <utility>

#include "engine/runtime.h"

namespace ads::sdk {

namespace {

// The network works on a thread of its own, which may fail to answer.
void reportSilence(engine::Runtime& runtime, bool answered) {
  if (!answered) runtime.log().write("The ad network did not answer in time.");
}

// The page a banner opens counts as a plain advert, not a rewarded one.
const char* titleOf(FullScreenKind kind) {
  bool rewarded = kind == FullScreenKind::Rewarded || kind == FullScreenKind::RewardedInterstitial;
  return rewarded ? "REWARDED VIDEO" : "ADVERT";
}

}  // namespace

// The clock is held by reference and read on each call, so it must outlive the network.
AdNetworkDriver::AdNetworkDriver(const engine::Clock& clock, AdSettings settings)
    : network_(std::make_unique<AdNetwork>(std::move(settings), [&clock] { return clock.now(); })) {
}

void AdNetworkDriver::awake() { runtime().keepAcrossLoads(object()); }

void AdNetworkDriver::update() { reportSilence(runtime(), network_->frame()); }

engine::OverlayContent AdNetworkDriver::content() const {
  return overlayContentOf(network_->display());
}

void AdNetworkDriver::closeFullScreen() { reportSilence(runtime(), network_->close()); }

void AdNetworkDriver::tapBanner() { reportSilence(runtime(), network_->tapBanner()); }

// The title and banner text are set only when there is something to label; an endless advert
// passes its infinite end time on.
engine::OverlayContent overlayContentOf(const AdDisplay& display) {
  engine::OverlayContent content;
  content.fullScreen = display.fullScreen != FullScreenKind::None;
  if (content.fullScreen) content.title = titleOf(display.fullScreen);
  content.endsAt = display.endsAt;
  content.banner = display.banner;
  content.bannerHeightShare = display.bannerHeightShare;
  if (content.banner) content.bannerText = "Banner advert";
  return content;
}

// The pointer leads into the network the driver owns, so it is good only as long as that driver.
AdsTestControls* adsTestControls(const engine::Runtime& runtime) {
  auto* driver = runtime.findComponent<AdNetworkDriver>();
  return driver != nullptr ? &driver->network() : nullptr;
}

}  // namespace ads::sdk
