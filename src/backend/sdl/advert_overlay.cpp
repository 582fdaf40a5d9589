#include "backend/sdl/advert_overlay.h"

#include <algorithm>
#include <cmath>

#include "ads/sdk/ad_network_driver.h"
#include "art/palette.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

using ads::sdk::FullScreenKind;

// Sizes as shares of the screen's shorter side, so the advert reads alike on
// any window.
constexpr float kCloseButtonShare = 0.09f;
constexpr float kCloseMarginShare = 0.03f;
constexpr float kTitleShare = 0.08f;
constexpr float kCountdownShare = 0.06f;
constexpr float kCloseLetterShare = 0.6f;     // of the button's side
constexpr float kBannerTextShare = 0.5f;      // of the banner's height
constexpr float kCountdownBelowTitle = 1.5f;  // title heights from the centre
constexpr float kChannelMax = 255.0f;

Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

ads::sdk::AdDisplay displayOf(const engine::Runtime& runtime) {
  auto* driver = runtime.findComponent<ads::sdk::AdNetworkDriver>();
  return driver != nullptr ? driver->network().display() : ads::sdk::AdDisplay{};
}

float shorterSide(const engine::ScreenRect& screen) {
  return std::min(screen.width, screen.height);
}

const char* titleOf(FullScreenKind kind) {
  bool rewarded = kind == FullScreenKind::Rewarded || kind == FullScreenKind::RewardedInterstitial;
  return rewarded ? "REWARDED VIDEO" : "ADVERT";
}

bool inDisc(const engine::ScreenRect& box, engine::ScreenPoint at) {
  engine::ScreenPoint centre = box.centre();
  return std::hypot(at.x - centre.x, at.y - centre.y) <= box.width / 2;
}

// The network works on a thread of its own, which may fail to answer.
void reportSilence(engine::Runtime& runtime, bool answered) {
  if (!answered) runtime.log().write("The ad network did not answer in time.");
}

}  // namespace

AdvertLayout placeAdverts(const ads::sdk::AdDisplay& display, const engine::Screen& screen) {
  AdvertLayout layout;
  layout.display = display;
  layout.screen = {0, 0, float(screen.width), float(screen.height)};
  if (layout.fullScreen()) {
    float side = kCloseButtonShare * shorterSide(layout.screen);
    float margin = kCloseMarginShare * shorterSide(layout.screen);
    layout.closeButton = {layout.screen.width - margin - side, margin, side, side};
  }
  if (layout.display.banner) {
    float height = layout.display.bannerHeightShare * layout.screen.height;
    layout.banner = {0, layout.screen.height - height, layout.screen.width, height};
  }
  return layout;
}

AdvertLayout advertLayout(const engine::Runtime& runtime) {
  return placeAdverts(displayOf(runtime), runtime.screen());
}

std::optional<long> advertCountdown(const ads::sdk::AdDisplay& display, double now) {
  double left = display.secondsLeft(now);
  if (!std::isfinite(left)) return std::nullopt;
  return std::max(0L, std::lround(std::ceil(left)));
}

// The full-screen advert lies over the banner, and its close button over the
// advert.
AdvertPart advertPartAt(const AdvertLayout& layout, engine::ScreenPoint at) {
  if (layout.fullScreen()) {
    return inDisc(layout.closeButton, at) ? AdvertPart::CloseButton : AdvertPart::Panel;
  }
  if (layout.display.banner && layout.banner.contains(at)) return AdvertPart::Banner;
  return AdvertPart::None;
}

bool pressAdvert(engine::Runtime& runtime, engine::ScreenPoint at) {
  AdvertPart part = advertPartAt(advertLayout(runtime), at);
  if (part == AdvertPart::CloseButton) closeFullScreenAdvert(runtime);
  if (part == AdvertPart::Banner) {
    reportSilence(runtime, ads::sdk::adsTestControls(runtime)->tapBanner());
  }
  return part != AdvertPart::None;
}

void closeFullScreenAdvert(engine::Runtime& runtime) {
  if (!advertLayout(runtime).fullScreen()) return;
  reportSilence(runtime, ads::sdk::adsTestControls(runtime)->close());
}

void AdvertOverlay::draw(const engine::Runtime& runtime) {
  AdvertLayout layout = advertLayout(runtime);
  if (layout.display.banner) drawBanner(layout.banner);
  if (layout.fullScreen()) drawFullScreen(layout, runtime.clock().now());
}

void AdvertOverlay::drawFullScreen(const AdvertLayout& layout, double now) {
  fill(layout.screen, art::palette::panelDeep);
  float side = shorterSide(layout.screen);
  float title = kTitleShare * side;
  engine::ScreenPoint centre = layout.screen.centre();
  drawText(titleOf(layout.display.fullScreen), centre, title, art::palette::textGold);
  if (std::optional<long> left = advertCountdown(layout.display, now)) {
    drawText(std::to_string(*left), {centre.x, centre.y + kCountdownBelowTitle * title},
             kCountdownShare * side, art::palette::textCream);
  }
  drawCloseButton(layout.closeButton);
}

void AdvertOverlay::drawCloseButton(const engine::ScreenRect& box) {
  fillDisc(box.centre(), box.width / 2, art::palette::ember);
  drawText("X", box.centre(), kCloseLetterShare * box.height, art::palette::white);
}

void AdvertOverlay::drawBanner(const engine::ScreenRect& box) {
  fill(box, art::palette::ivory);
  drawText("Banner advert", box.centre(), kBannerTextShare * box.height, art::palette::textDark);
}

void AdvertOverlay::drawText(const std::string& text, engine::ScreenPoint centre, float pixels,
                             engine::Color color) {
  const TextTexture* rendered = texts_.get(text, true, std::max(1, int(std::lround(pixels))));
  if (rendered == nullptr) return;
  SDL_SetTextureColorMod(rendered->texture.get(), channel(color.r), channel(color.g),
                         channel(color.b));
  SDL_SetTextureAlphaMod(rendered->texture.get(), channel(color.a));
  SDL_FRect box{centre.x - float(rendered->width) / 2, centre.y - float(rendered->height) / 2,
                float(rendered->width), float(rendered->height)};
  SDL_RenderCopyF(renderer_, rendered->texture.get(), nullptr, &box);
}

void AdvertOverlay::fill(const engine::ScreenRect& box, engine::Color color) {
  setColor(color);
  SDL_FRect rect{box.x, box.y, box.width, box.height};
  SDL_RenderFillRectF(renderer_, &rect);
}

// Row by row: SDL draws no circles of its own.
void AdvertOverlay::fillDisc(engine::ScreenPoint centre, float radius, engine::Color color) {
  setColor(color);
  for (float dy = -radius; dy <= radius; dy += 1.0f) {
    float half = std::sqrt(radius * radius - dy * dy);
    SDL_RenderDrawLineF(renderer_, centre.x - half, centre.y + dy, centre.x + half, centre.y + dy);
  }
}

void AdvertOverlay::setColor(engine::Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                         channel(color.a));
}

}  // namespace desktop
