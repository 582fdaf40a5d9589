/*
 * Carries out the engine's drawing calls on an SDL renderer it does not own. pictures_ and texts_
 * supply the textures, and drawTexture tints, turns and places them. A frame starts with
 * beginFrame painting the background and closes with endFrame, which lets both stores tidy up once
 * the drawing is done. Measuring and drawing a text ask texts_ for it with the same arguments.
 */
#include "backend/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace desktop {

namespace {

constexpr float kChannelMax = 255.0f;

// Clamped before scaling, so a value out of range saturates instead of wrapping round in the byte:
// 0.5 becomes 128 and 1.2 becomes 255.
Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

// The mirror is read as bits, so a picture can be flipped both ways at once.
SDL_RendererFlip flipOf(engine::Mirror mirror) {
  int flip = 0;
  if ((unsigned(mirror) & unsigned(engine::Mirror::Horizontal)) != 0) flip |= SDL_FLIP_HORIZONTAL;
  if ((unsigned(mirror) & unsigned(engine::Mirror::Vertical)) != 0) flip |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, engine::Log& log, PictureTextures::Pixels pixels)
    : renderer_(renderer), fonts_(log), pictures_(renderer, pixels), texts_(renderer, fonts_) {}

void SdlPainter::beginFrame(engine::Color background) {
  SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g),
                         channel(background.b), channel(background.a));
  // A clear would ignore the clip, and a frame drawn again only where it changed begins inside one.
  if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
    // Without blending the background replaces the old pixels, alpha included, as a clear would;
    // blended, a translucent background would let the last frame show through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    return;
  }
  SDL_RenderClear(renderer_);
}

void SdlPainter::endFrame() {
  pictures_.prune();
  texts_.endFrame();
}

void SdlPainter::drawPicture(const engine::Picture& picture, engine::Color tint,
                             const engine::ScreenRect& box, float degreesClockwise,
                             engine::Mirror mirror) {
  drawTexture(pictures_.get(picture), tint, box, degreesClockwise, flipOf(mirror));
}

void SdlPainter::fillDisc(const engine::ScreenRect& box, engine::Color color) {
  drawTexture(pictures_.disc(), color, box);
}

engine::TextExtent SdlPainter::measureText(std::string_view text, bool bold, int pixels) {
  const TextTexture* rendered = texts_.get(std::string(text), bold, pixels);
  // A text that yields no texture measures as an empty extent, and drawText skips it likewise.
  if (rendered == nullptr) return {};
  return {float(rendered->width), float(rendered->height)};
}

float SdlPainter::lineHeight(bool bold, int pixels) {
  return float(texts_.lineHeight(bold, pixels));
}

void SdlPainter::drawText(std::string_view text, bool bold, int pixels, engine::Color color,
                          const engine::ScreenRect& box) {
  if (const TextTexture* rendered = texts_.get(std::string(text), bold, pixels)) {
    drawTexture(rendered->texture.get(), color, box);
  }
}

// SDL clips to whole pixels.
void SdlPainter::clipTo(const engine::ScreenRect& rect) {
  // The casts drop fractions: an x of 10.7 clips from 10.
  SDL_Rect clip{int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::clearClip() { SDL_RenderSetClipRect(renderer_, nullptr); }

void SdlPainter::drawTexture(SDL_Texture* texture, engine::Color color,
                             const engine::ScreenRect& box, double degrees, SDL_RendererFlip flip) {
  if (texture == nullptr) return;
  // SDL keeps the tint and alpha on the texture itself, so both are set before every copy; a
  // texture drawn twice would otherwise carry over its last colour.
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
  SDL_FRect destination{box.x, box.y, box.width, box.height};
  // The null source takes the whole texture, and the null centre turns it about the middle of the
  // box.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &destination, degrees, nullptr, flip);
}

}  // namespace desktop
