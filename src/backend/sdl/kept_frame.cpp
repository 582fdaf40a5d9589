/*
 * Redraws the part of the window where a frame differs from the last one. show() has fit() find a
 * place that holds pixels between frames, compares the new draw list with shown_, replays it
 * clipped to the difference and brings the result to the window, through partial_ or by way of
 * texture_. shown_ must describe the pixels held there, so fit() drops it whenever it replaces
 * that place.
 */
#include "backend/sdl/kept_frame.h"

#include <cstring>

namespace desktop {

bool KeptFrame::show(engine::DrawList frame, engine::Painter& painter) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const engine::ScreenRect screen{0.0f, 0.0f, float(width), float(height)};
  if (!fit(width, height)) {
    engine::replay(frame, painter, screen);
    SDL_RenderPresent(renderer_);
    return true;
  }
  std::optional<engine::ScreenRect> changed =
      engine::changedArea(shown_ ? &*shown_ : nullptr, frame, screen);
  // The comparison above needs the earlier frame, so the new one takes its place after it.
  shown_ = std::move(frame);
  if (!changed) return false;
  if (wholeFrames_) changed = screen;
  if (partial_) {
    engine::replay(*shown_, painter, *changed);
    partial_->show({int(changed->x), int(changed->y), int(changed->width), int(changed->height)},
                   height);
    return true;
  }
  SDL_SetRenderTarget(renderer_, texture_.get());
  engine::replay(*shown_, painter, *changed);
  // The target goes back to the window first, or the copy would draw the texture onto itself.
  SDL_SetRenderTarget(renderer_, nullptr);
  copyToWindow(width, height);
  SDL_RenderPresent(renderer_);
  return true;
}

bool KeptFrame::fit(int width, int height) {
  if ((partial_ || texture_) && width == width_ && height == height_) return true;
  partial_.reset();
  fastCopy_.reset();
  texture_.reset();
  shown_.reset();
  if (width <= 0 || height <= 0) return false;
  partial_ = GlPartialPresent::find(renderer_);
  if (!partial_ && !makeTexture(width, height)) return false;
  width_ = width;
  height_ = height;
  return true;
}

bool KeptFrame::makeTexture(int width, int height) {
  if (SDL_RenderTargetSupported(renderer_) != SDL_TRUE) return false;
  texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height));
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  fastCopy_ = GlFrameCopy::forTexture(renderer_, texture_.get());
  SDL_RendererInfo info;
  // A renderer whose info cannot be read is treated like the software one.
  wholeFrames_ =
      SDL_GetRendererInfo(renderer_, &info) != 0 || std::strcmp(info.name, "software") == 0;
  return true;
}

void KeptFrame::copyToWindow(int width, int height) {
  if (fastCopy_) {
    fastCopy_->toWindow(width, height);
    return;
  }
  SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

}  // namespace desktop
