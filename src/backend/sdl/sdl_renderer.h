#pragma once

#include <vector>

#include "backend/sdl/fonts.h"
#include "backend/sdl/picture_textures.h"
#include "backend/sdl/text_textures.h"
#include "engine/backend.h"
#include "engine/input/ui_focus.h"
#include "engine/render/text_lines.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"

namespace engine {
class Image;
class ParticleEffect;
class Slider;
class SpriteRenderer;
class TextInput;
class TextLabel;
}  // namespace engine

namespace desktop {

// Draws a frame through an SDL renderer, a window's or a software one on a surface: the
// camera's background, the world's sprites, labels and particles through the camera, then each
// canvas with its widgets, what the input shows (a held button, the keyboard's focus ring, the
// caret of the text input being typed into), and last the ad network's adverts.
//
// A text label on a world object stands at the object's position, aligned about it, its font
// size in the canvas units of the first canvas (as a label of that size on the canvas), grown by
// the object's scale.
class SdlRenderer : public engine::Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, engine::Log& log);
  void draw(const engine::Runtime& runtime) override;
  // The input's focus to show; none (for screenshots) shows nothing held or focused.
  void showFocus(const engine::UiFocus* focus) { focus_ = focus; }

 private:
  // A line's runs rendered, each with the colour to draw it in.
  struct Piece {
    const TextTexture* texture;
    engine::Color color;
  };
  // A line of a label as it is drawn: its pieces from the left edge x, its top y.
  struct PlacedLine {
    std::vector<Piece> pieces;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
  };

  void clear(const engine::Runtime& runtime);
  void drawWorld(const engine::Runtime& runtime, const engine::WorldView& view);
  void drawSprite(const engine::SpriteRenderer& sprite, const engine::WorldView& view);
  void drawParticles(const engine::ParticleEffect& effect, const engine::WorldView& view);
  void drawWorldLabel(const engine::TextLabel& label, const engine::WorldView& view,
                      float canvasPixels);

  void drawUi(const engine::Runtime& runtime);
  void drawElement(const engine::UiElement& element,
                   const std::vector<engine::UiElement>& elements);
  void drawImage(const engine::Image& image, const engine::UiElement& element);
  void drawLabel(const engine::TextLabel& label, const engine::UiElement& element);
  std::vector<PlacedLine> placeLabel(const engine::TextLabel& label,
                                     const engine::UiElement& element);
  std::vector<PlacedLine> placeLabelAt(const engine::TextLabel& label,
                                       const engine::UiElement& element, int pixels);
  std::vector<Piece> piecesOf(const engine::TextLine& line, const engine::TextLabel& label,
                              int pixels, bool dimmed);
  void drawFocusRing(const engine::Runtime& runtime,
                     const std::vector<engine::UiElement>& elements);

  void drawSlider(const engine::Slider& slider, const engine::UiElement& element);
  void drawTextInput(const engine::TextInput& input, const engine::UiElement& element,
                     const std::vector<engine::UiElement>& elements);
  void drawOwnText(const engine::TextInput& input, const engine::UiElement& element, bool editing);
  void drawCaretAfter(const engine::TextLabel& label, const engine::UiElement& element);
  void drawCaret(float x, float y, float height, float canvasPixels, engine::Color color);

  // Lines a number of canvas units wide, never thinner than the eye can catch.
  static float strokePixels(float canvasUnits, float canvasPixels);
  void fill(const engine::ScreenRect& box, engine::Color color);
  void outline(const engine::ScreenRect& box, float width, engine::Color color);
  // A texture tinted by a colour into a box, turned by degrees clockwise about its centre.
  void drawTexture(SDL_Texture* texture, engine::Color color, const engine::ScreenRect& box,
                   double degrees = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  PictureTextures pictures_;
  TextTextures texts_;
  const engine::UiFocus* focus_ = nullptr;
};

}  // namespace desktop
