/*
 * Holds the single full-screen slot and the list of banners, and sums both up as an AdDisplay.
 * present() fills the slot, and it empties through close(), which runs the closing hook, or
 * forget(), which does not. advanceTo() closes an advert whose time is up, and nextDue() tells
 * when that will be.
 */
#include "ads/sdk/ad_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ads::sdk {

// A taken slot refuses the newcomer and leaves the current advert alone. Started at 10 with 5
// seconds to run, an advert ends at 15.
bool AdScreen::present(AdvertId owner, double startedAt, Presentation presentation) {
  if (shown_) return false;
  double endsAt = startedAt + presentation.seconds;
  shown_ = Shown{owner, endsAt, std::move(presentation)};
  return true;
}

void AdScreen::advanceTo(double now) {
  if (!shown_ || shown_->endsAt > now + kSameMoment) return;
  // Paying must come first, because close() empties the slot that earn() reads. An advert closed
  // before its end is not paid here.
  earn();
  close();
}

void AdScreen::earn() {
  if (!shown_ || shown_->paid || !shown_->presentation.earn) return;
  // Marked before the hook runs, so an advert pays at most once, even if the hook leads back here.
  shown_->paid = true;
  shown_->presentation.earn();
}

void AdScreen::close() {
  if (!shown_) return;
  // The hook is moved out and the slot emptied before the call, so the hook can present another
  // advert.
  std::function<void()> closed = std::move(shown_->presentation.close);
  shown_.reset();
  if (closed) closed();
}

// A page opened from a banner carries the banner's id, so forgetting the banner takes its page
// down too.
void AdScreen::forget(AdvertId owner) {
  if (shown_ && shown_->owner == owner) shown_.reset();
  std::erase_if(banners_, [owner](const Banner& banner) { return banner.id == owner; });
}

void AdScreen::addBanner(AdvertId banner, BannerHooks hooks) {
  banners_.push_back({banner, std::move(hooks)});
}

AdScreen::Banner* AdScreen::findBanner(AdvertId banner) {
  auto found = std::find_if(banners_.begin(), banners_.end(),
                            [banner](const Banner& b) { return b.id == banner; });
  return found != banners_.end() ? &*found : nullptr;
}

void AdScreen::bannerLoaded(AdvertId banner) {
  if (Banner* b = findBanner(banner)) b->loaded = true;
}

void AdScreen::setBannerVisible(AdvertId banner, bool visible) {
  if (Banner* b = findBanner(banner)) b->visible = visible;
}

// Loaded and visible are set independently, in either order; the first banner added that has both
// wins.
const AdScreen::Banner* AdScreen::showingBanner() const {
  auto found = std::find_if(banners_.begin(), banners_.end(),
                            [](const Banner& b) { return b.loaded && b.visible; });
  return found != banners_.end() ? &*found : nullptr;
}

void AdScreen::openBanner(double now) {
  const Banner* banner = showingBanner();
  if (banner == nullptr) return;
  // Copied because a hook may change the banner list, which would leave the pointer dangling.
  BannerHooks hooks = banner->hooks;
  if (!present(banner->id, now, {FullScreenKind::BannerPage, kUntilClosed, {}, hooks.closed})) {
    return;
  }
  if (hooks.opened) hooks.opened();
}

AdDisplay AdScreen::display() const {
  AdDisplay display;
  if (shown_) {
    display.fullScreen = shown_->presentation.kind;
    display.endsAt = shown_->endsAt;
  }
  display.banner = showingBanner() != nullptr;
  display.bannerHeightShare = bannerHeightShare_;
  return display;
}

// An advert that stays until closed has an infinite end, so it sets no due time.
std::optional<double> AdScreen::nextDue() const {
  if (!shown_ || std::isinf(shown_->endsAt)) return std::nullopt;
  return shown_->endsAt;
}

}  // namespace ads::sdk
