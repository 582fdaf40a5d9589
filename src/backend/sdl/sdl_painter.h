#pragma once

#include "backend/sdl/fonts.h"
#include "backend/sdl/picture_textures.h"
#include "backend/sdl/text_textures.h"
#include "engine/render/painter.h"

namespace engine {
class Log;
}

namespace desktop {

// The engine's frame drawing on an SDL renderer, a window's or a software one on a surface:
// a texture per picture, text set by SDL_ttf in white and tinted as it is drawn.
class SdlPainter : public engine::Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, engine::Log& log,
             PictureTextures::Pixels pixels = PictureTextures::Pixels::Kept);

  void beginFrame(engine::Color background) override;
  void endFrame() override;
  void drawPicture(const engine::Picture& picture, engine::Color tint,
                   const engine::ScreenRect& box, float degreesClockwise,
                   engine::Mirror mirror) override;
  void fillDisc(const engine::ScreenRect& box, engine::Color color) override;
  engine::TextExtent measureText(std::string_view text, bool bold, int pixels) override;
  float lineHeight(bool bold, int pixels) override;
  void drawText(std::string_view text, bool bold, int pixels, engine::Color color,
                const engine::ScreenRect& box) override;
  void clipTo(const engine::ScreenRect& rect) override;
  void clearClip() override;

 private:
  void drawTexture(SDL_Texture* texture, engine::Color color, const engine::ScreenRect& box,
                   double degrees = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  PictureTextures pictures_;
  TextTextures texts_;
};

}  // namespace desktop
