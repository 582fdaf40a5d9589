#pragma once

#include "backend/sdl/fonts.h"
#include "backend/sdl/picture_textures.h"
#include "backend/sdl/text_lines.h"
#include "backend/sdl/text_textures.h"
#include "backend/sdl/ui_layout.h"
#include "backend/sdl/world_view.h"
#include "engine/backend.h"

namespace engine {
class Image;
class ParticleEffect;
class TextLabel;
}  // namespace engine

namespace desktop {

// Draws a frame through an SDL renderer, a window's or a software one on a surface: the
// camera's background, the world's sprites and particles through the camera, then each canvas.
class SdlRenderer : public engine::Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, engine::Log& log);
  void draw(const engine::Runtime& runtime) override;

 private:
  void clear(const engine::Runtime& runtime);
  void drawWorld(const engine::Runtime& runtime, const WorldView& view);
  void drawSprite(const engine::SpriteRenderer& sprite, const WorldView& view);
  void drawParticles(const engine::ParticleEffect& effect, const WorldView& view);
  void drawUi(const engine::Runtime& runtime);
  void drawImage(const engine::Image& image, const UiElement& element);
  void drawLabel(const engine::TextLabel& label, const UiElement& element);
  // A line's runs rendered, each with the colour to draw it in.
  struct Piece {
    const TextTexture* texture;
    engine::Color color;
  };
  std::vector<Piece> piecesOf(const TextLine& line, const engine::TextLabel& label, int pixels,
                              bool dimmed);
  // A texture tinted by a colour into a box, turned by degrees clockwise about its centre.
  void drawTexture(SDL_Texture* texture, engine::Color color, const ScreenRect& box,
                   double degrees = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  PictureTextures pictures_;
  TextTextures texts_;
};

}  // namespace desktop
