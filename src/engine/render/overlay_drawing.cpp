/*
 * Draws the screen overlay with whatever painter it is given. drawOverlay looks up the overlay
 * component, has placeOverlay work out the rectangles for the current screen, and passes that
 * layout with the overlay's look to drawBanner and drawPanel. Both take their texts from the
 * content held in the layout, so words and boxes stem from the same call to content().
 */
#include "engine/render/overlay_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/overlay_layout.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// Sizes as shares of the screen's shorter side, so the overlay reads alike on any screen.
constexpr float kTitleShare = 0.08f;
// On a 1920x1080 screen the shorter side is 1080: the title is 86.4 pixels high and set at 86, the
// countdown 64.8 and set at 65.
constexpr float kCountdownShare = 0.06f;
constexpr float kCloseLetterShare = 0.6f;     // of the button's side
constexpr float kBannerTextShare = 0.5f;      // of the banner's height
constexpr float kCountdownBelowTitle = 1.5f;  // title heights from the centre
constexpr const char* kCloseLetter = "X";

float shorterSide(const ScreenRect& screen) { return std::min(screen.width, screen.height); }

// A line of bold text centred on a point, at a height in pixels.
void drawCentred(Painter& painter, const std::string& text, ScreenPoint centre, float pixels,
                 Color color) {
  // A share of a very small screen can round to 0, so the text is never set below one pixel.
  int size = std::max(1, int(std::lround(pixels)));
  TextExtent extent = painter.measureText(text, true, size);
  painter.drawText(
      text, true, size, color,
      {centre.x - extent.width / 2, centre.y - extent.height / 2, extent.width, extent.height});
}

void drawPanel(Painter& painter, const OverlayLayout& layout, const OverlayLook& look, double now) {
  // The panel goes down first because the painter blends each later call over what is there.
  painter.drawPicture(nullptr, look.panel, layout.screen);
  float side = shorterSide(layout.screen);
  float title = kTitleShare * side;
  ScreenPoint centre = layout.screen.centre();
  drawCentred(painter, layout.content.title, centre, title, look.title);
  // A panel without a finite end has no countdown, and only its title and button are drawn.
  if (std::optional<long> left = overlayCountdown(layout.content, now)) {
    // Screen y grows downwards, so adding moves the countdown below the title: 1.5 x 86.4 = 129.6
    // pixels between their centres at 1080.
    drawCentred(painter, std::to_string(*left), {centre.x, centre.y + kCountdownBelowTitle * title},
                kCountdownShare * side, look.countdown);
  }
  const ScreenRect& close = layout.closeButton;
  painter.fillDisc(close, look.closeButton);
  drawCentred(painter, kCloseLetter, close.centre(), kCloseLetterShare * close.height,
              look.closeLetter);
}

void drawBanner(Painter& painter, const OverlayLayout& layout, const OverlayLook& look) {
  painter.drawPicture(nullptr, look.banner, layout.banner);
  drawCentred(painter, layout.content.bannerText, layout.banner.centre(),
              kBannerTextShare * layout.banner.height, look.bannerText);
}

}  // namespace

void drawOverlay(const Runtime& runtime, Painter& painter) {
  const auto* overlay = runtime.findComponent<ScreenOverlay>();
  if (overlay == nullptr) return;
  OverlayLayout layout = placeOverlay(overlay->content(), runtime.screen());
  // The banner comes before the panel, which has to cover it when both show.
  if (layout.content.banner) drawBanner(painter, layout, overlay->look);
  if (layout.content.fullScreen)
    drawPanel(painter, layout, overlay->look, runtime.frameClock().now());
}

}  // namespace engine
