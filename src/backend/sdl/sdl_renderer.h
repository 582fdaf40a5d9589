#pragma once

#include <vector>

#include "backend/sdl/fonts.h"
#include "backend/sdl/picture_textures.h"
#include "backend/sdl/text_lines.h"
#include "backend/sdl/text_textures.h"
#include "backend/sdl/ui_focus.h"
#include "backend/sdl/ui_layout.h"
#include "backend/sdl/world_view.h"
#include "engine/backend.h"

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
  void showFocus(const UiFocus* focus) { focus_ = focus; }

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
  void drawWorld(const engine::Runtime& runtime, const WorldView& view);
  void drawSprite(const engine::SpriteRenderer& sprite, const WorldView& view);
  void drawParticles(const engine::ParticleEffect& effect, const WorldView& view);
  void drawWorldLabel(const engine::TextLabel& label, const WorldView& view, float canvasPixels);

  void drawUi(const engine::Runtime& runtime);
  void drawElement(const UiElement& element, const std::vector<UiElement>& elements);
  void drawImage(const engine::Image& image, const UiElement& element);
  void drawLabel(const engine::TextLabel& label, const UiElement& element);
  std::vector<PlacedLine> placeLabel(const engine::TextLabel& label, const UiElement& element);
  std::vector<PlacedLine> placeLabelAt(const engine::TextLabel& label, const UiElement& element,
                                       int pixels);
  std::vector<Piece> piecesOf(const TextLine& line, const engine::TextLabel& label, int pixels,
                              bool dimmed);
  void drawFocusRing(const engine::Runtime& runtime, const std::vector<UiElement>& elements);

  void drawSlider(const engine::Slider& slider, const UiElement& element);
  void drawTextInput(const engine::TextInput& input, const UiElement& element,
                     const std::vector<UiElement>& elements);
  void drawOwnText(const engine::TextInput& input, const UiElement& element, bool editing);
  void drawCaretAfter(const engine::TextLabel& label, const UiElement& element);
  void drawCaret(float x, float y, float height, float canvasPixels, engine::Color color);

  // Lines a number of canvas units wide, never thinner than the eye can catch.
  static float strokePixels(float canvasUnits, float canvasPixels);
  void fill(const ScreenRect& box, engine::Color color);
  void outline(const ScreenRect& box, float width, engine::Color color);
  // A texture tinted by a colour into a box, turned by degrees clockwise about its centre.
  void drawTexture(SDL_Texture* texture, engine::Color color, const ScreenRect& box,
                   double degrees = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  PictureTextures pictures_;
  TextTextures texts_;
  const UiFocus* focus_ = nullptr;
};

}  // namespace desktop
