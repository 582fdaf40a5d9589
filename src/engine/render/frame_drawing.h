#pragma once

#include <vector>

#include "engine/input/ui_focus.h"
#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {

class Image;
class Painter;
class ParticleEffect;
class Runtime;
class Slider;
class SpriteRenderer;
class TextInput;
class TextLabel;
struct UiElement;
struct WorldView;

// Draws a frame through a backend's painter: the camera's background, the world's sprites,
// labels and particles through the camera, then each canvas with its widgets, what the input
// shows (a held button, the keyboard's focus ring, the caret of the text input being typed
// into), the log's notice, and last the screen overlay.
//
// A text label on a world object stands at the object's position, aligned about it, its font
// size in the canvas units of the first canvas (as a label of that size on the canvas), grown by
// the object's scale.
class FrameDrawing {
 public:
  explicit FrameDrawing(Painter& painter) : painter_(painter) {}
  void draw(const Runtime& runtime);
  // The input's focus to show; none (for screenshots) shows nothing held or focused.
  void showFocus(const UiFocus* focus) { focus_ = focus; }

 private:
  void drawWorld(const Runtime& runtime, const WorldView& view);
  void drawSprite(const SpriteRenderer& sprite, const WorldView& view);
  void drawParticles(const ParticleEffect& effect, const WorldView& view);
  void drawWorldLabel(const TextLabel& label, const WorldView& view, float canvasPixels);

  void drawUi(const Runtime& runtime);
  void drawElement(const UiElement& element, const std::vector<UiElement>& elements);
  void drawImage(const Image& image, const UiElement& element);
  void drawLabel(const TextLabel& label, const UiElement& element);
  void drawFocusRing(const Runtime& runtime, const std::vector<UiElement>& elements);

  void drawSlider(const Slider& slider, const UiElement& element);
  void drawTextInput(const TextInput& input, const UiElement& element,
                     const std::vector<UiElement>& elements);
  void drawOwnText(const TextInput& input, const UiElement& element, bool editing);
  void drawCaretAfter(const TextLabel& label, const UiElement& element);
  void drawCaret(float x, float y, float height, float canvasPixels, Color color);

  // Lines a number of canvas units wide, never thinner than the eye can catch.
  static float strokePixels(float canvasUnits, float canvasPixels);
  void fill(const ScreenRect& box, Color color);
  // A frame of that width just inside the box.
  void outline(const ScreenRect& box, float width, Color color);

  Painter& painter_;
  const UiFocus* focus_ = nullptr;
};

}  // namespace engine
