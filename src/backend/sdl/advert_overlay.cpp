/*
 * Paints the overlay onto the renderer it was given. On each call draw looks up the overlay
 * component, lays its content out for the current screen and passes the result down, with the
 * colours taken from the overlay's look. Everything ends in drawText, fill or fillDisc, and each
 * of these sets the colour it needs, since SDL keeps colour state from one call to the next.
 */
#include "backend/sdl/advert_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace desktop {

namespace {

// Sizes as shares of the screen's shorter side, so the advert reads alike on
// any window.
constexpr float kTitleShare = 0.08f;
constexpr float kCountdownShare = 0.06f;
constexpr float kCloseLetterShare = 0.6f;     // of the button's side
constexpr float kBannerTextShare = 0.5f;      // of the banner's height
constexpr float kCountdownBelowTitle = 1.5f;  // title heights from the centre
constexpr float kChannelMax = 255.0f;

Uint8 channel(float value) {
  // Clamping comes first because the cast would wrap: 1.2 would become 306 and then 50. Halves
  // round up, so 0.5 gives 127.5 and then 128.
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

float shorterSide(const engine::ScreenRect& screen) {
  return std::min(screen.width, screen.height);
}

}  // namespace

void AdvertOverlay::draw(const engine::Runtime& runtime) {
  const auto* overlay = runtime.findComponent<engine::ScreenOverlay>();
  if (overlay == nullptr) return;
  engine::OverlayLayout layout = engine::placeOverlay(overlay->content(), runtime.screen());
  if (layout.content.banner) drawBanner(layout, overlay->look);
  // Painted after the banner, so that the panel goes over it when both are on.
  if (layout.content.fullScreen) drawFullScreen(layout, overlay->look, runtime.clock().now());
}

void AdvertOverlay::drawFullScreen(const engine::OverlayLayout& layout,
                                   const engine::OverlayLook& look, double now) {
  fill(layout.screen, look.panel);
  float side = shorterSide(layout.screen);
  float title = kTitleShare * side;
  engine::ScreenPoint centre = layout.screen.centre();
  drawText(layout.content.title, centre, title, look.title);
  // With a shorter side of 600 the title is 48 pixels high and the countdown, 36 high, sits 72
  // below the centre. An empty optional leaves the countdown out.
  if (std::optional<long> left = engine::overlayCountdown(layout.content, now)) {
    drawText(std::to_string(*left), {centre.x, centre.y + kCountdownBelowTitle * title},
             kCountdownShare * side, look.countdown);
  }
  drawCloseButton(layout.closeButton, look);
}

void AdvertOverlay::drawCloseButton(const engine::ScreenRect& box,
                                    const engine::OverlayLook& look) {
  fillDisc(box.centre(), box.width / 2, look.closeButton);
  drawText("X", box.centre(), kCloseLetterShare * box.height, look.closeLetter);
}

void AdvertOverlay::drawBanner(const engine::OverlayLayout& layout,
                               const engine::OverlayLook& look) {
  fill(layout.banner, look.banner);
  drawText(layout.content.bannerText, layout.banner.centre(),
           kBannerTextShare * layout.banner.height, look.bannerText);
}

void AdvertOverlay::drawText(const std::string& text, engine::ScreenPoint centre, float pixels,
                             engine::Color color) {
  // In a tiny window the height could round to 0, so at least one pixel is asked for. When no
  // texture comes back, the string is skipped.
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
  // dy stays within the radius, so the root is never taken of a negative number. With radius 10
  // the rows run from -10 to 10, and the one at -6 reaches 8 to each side.
  for (float dy = -radius; dy <= radius; dy += 1.0f) {
    float half = std::sqrt(radius * radius - dy * dy);
    SDL_RenderDrawLineF(renderer_, centre.x - half, centre.y + dy, centre.x + half, centre.y + dy);
  }
}

void AdvertOverlay::setColor(engine::Color color) {
  // A renderer starts with blending off for fills and lines, and alpha would then have no effect.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                         channel(color.a));
}

}  // namespace desktop
