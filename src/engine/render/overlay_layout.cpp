/*
 * Works out where the overlay's parts lie, how many seconds it has left and which part a point
 * hits. placeOverlay builds the layout that drawing uses and that overlayPartAt tests against, so
 * a layout must be placed for the current screen before points are tested on it.
 */
#include "engine/render/overlay_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine {

namespace {

// Sizes as shares of the screen's shorter side, so the overlay reads alike on any screen.
constexpr float kCloseButtonShare = 0.09f;
constexpr float kCloseMarginShare = 0.03f;

float shorterSide(const ScreenRect& screen) { return std::min(screen.width, screen.height); }

// Takes a square box: half its width is the radius, so the square's corners miss while the rim
// itself counts as a hit.
bool inDisc(const ScreenRect& box, ScreenPoint at) {
  ScreenPoint centre = box.centre();
  return std::hypot(at.x - centre.x, at.y - centre.y) <= box.width / 2;
}

}  // namespace

OverlayLayout placeOverlay(const OverlayContent& content, const Screen& screen) {
  OverlayLayout layout;
  layout.content = content;
  layout.screen = {0, 0, float(screen.width), float(screen.height)};
  if (content.fullScreen) {
    float side = kCloseButtonShare * shorterSide(layout.screen);
    float margin = kCloseMarginShare * shorterSide(layout.screen);
    // At 1920x1080 the side is 97.2 and the margin 32.4, so the button starts at x = 1790.4.
    layout.closeButton = {layout.screen.width - margin - side, margin, side, side};
  }
  if (content.banner) {
    float height = content.bannerHeightShare * layout.screen.height;
    layout.banner = {0, layout.screen.height - height, layout.screen.width, height};
  }
  return layout;
}

OverlayLayout overlayLayout(const Runtime& runtime) {
  const auto* overlay = runtime.findComponent<ScreenOverlay>();
  return placeOverlay(overlay != nullptr ? overlay->content() : OverlayContent{}, runtime.screen());
}

std::optional<long> overlayCountdown(const OverlayContent& content, double now) {
  double left = content.endsAt - now;
  // An infinite or NaN remainder has to leave here, since lround gives no usable number for it.
  if (!std::isfinite(left)) return std::nullopt;
  // Rounded up and held at zero: 2.1 seconds left shows 3, and a passed end shows 0.
  return std::max(0L, std::lround(std::ceil(left)));
}

OverlayPart overlayPartAt(const OverlayLayout& layout, ScreenPoint at) {
  if (layout.content.fullScreen) {
    return inDisc(layout.closeButton, at) ? OverlayPart::CloseButton : OverlayPart::Panel;
  }
  if (layout.content.banner && layout.banner.contains(at)) return OverlayPart::Banner;
  return OverlayPart::None;
}

}  // namespace engine
