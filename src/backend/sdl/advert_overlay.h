#pragma once

#include <optional>
#include <string>

#include "backend/sdl/text_textures.h"
#include "engine/math.h"
#include "engine/render/overlay_layout.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace desktop {

// Draws the screen overlay (the adverts) last in a frame, with the frame's rendered strings.
class AdvertOverlay {
 public:
  AdvertOverlay(SDL_Renderer* renderer, TextTextures& texts) : renderer_(renderer), texts_(texts) {}
  void draw(const engine::Runtime& runtime);

 private:
  void drawFullScreen(const engine::OverlayLayout& layout, const engine::OverlayLook& look,
                      double now);
  void drawCloseButton(const engine::ScreenRect& box, const engine::OverlayLook& look);
  void drawBanner(const engine::OverlayLayout& layout, const engine::OverlayLook& look);
  // A line of text centred on a point, at a height in pixels.
  void drawText(const std::string& text, engine::ScreenPoint centre, float pixels,
                engine::Color color);
  void fill(const engine::ScreenRect& box, engine::Color color);
  void fillDisc(engine::ScreenPoint centre, float radius, engine::Color color);
  void setColor(engine::Color color);

  SDL_Renderer* renderer_;
  TextTextures& texts_;
};

}  // namespace desktop
