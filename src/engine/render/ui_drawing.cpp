// The user interface's part of FrameDrawing: each canvas's pictures and labels, dimmed inside a
// button that cannot be pressed, and the focus ring over them all.
#include <algorithm>
#include <cmath>

#include "engine/enabled_component.h"
#include "engine/input/keyboard_focus.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/label_placement.h"
#include "engine/render/painter.h"
#include "engine/render/ui_layout.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace engine {

namespace {

// How a button that cannot be pressed looks: greyed and half transparent.
constexpr Color kDimmed{0.78f, 0.78f, 0.78f, 0.5f};
// A button held down darkens.
constexpr Color kPressed{0.7f, 0.7f, 0.7f, 1.0f};
constexpr Color kFocusRing{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kFocusRingUnits = 6.0f;  // canvas units

Color times(Color color, Color by) {
  return {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a};
}

Color tinted(Color color, bool dimmed) { return dimmed ? times(color, kDimmed) : color; }

ScreenRect grown(const ScreenRect& box, float by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

}  // namespace

void FrameDrawing::drawUi(const Runtime& runtime) {
  std::vector<UiElement> elements = layoutUi(runtime);
  for (const UiElement& element : elements) drawElement(element, elements);
  drawFocusRing(runtime, elements);
}

void FrameDrawing::drawElement(const UiElement& element, const std::vector<UiElement>& elements) {
  const SceneObject& object = *element.object;
  if (const auto* image = enabledOn<Image>(object)) drawImage(*image, element);
  if (const auto* slider = enabledOn<Slider>(object)) drawSlider(*slider, element);
  if (const auto* label = enabledOn<TextLabel>(object)) drawLabel(*label, element);
  if (const auto* input = enabledOn<TextInput>(object)) drawTextInput(*input, element, elements);
}

void FrameDrawing::drawImage(const Image& image, const UiElement& element) {
  Color color = tinted(image.color, element.dimmed);
  if (focus_ != nullptr && focus_->pressed.get() == element.object) color = times(color, kPressed);
  painter_.drawPicture(image.picture, color, element.rect);
}

// Each run of a line is drawn in its own colour.
void FrameDrawing::drawLabel(const TextLabel& label, const UiElement& element) {
  PlacedLabel placed = placeLabel(painter_, label, element);
  for (const PlacedLine& line : placed.lines) {
    for (const PlacedRun& run : line.runs) {
      painter_.drawText(run.text, placed.bold, placed.pixels, tinted(run.color, element.dimmed),
                        run.box);
    }
  }
}

// Around the widget Tab moved to, over everything, so it shows wherever the widget is.
void FrameDrawing::drawFocusRing(const Runtime& runtime, const std::vector<UiElement>& elements) {
  if (focus_ == nullptr) return;
  const SceneObject* widget = focusedWidget(runtime, *focus_);
  for (const UiElement& element : elements) {
    if (widget == nullptr || element.object != widget) continue;
    float width = strokePixels(kFocusRingUnits, element.canvasPixels);
    outline(grown(element.rect, width), width, kFocusRing);
    return;
  }
}

}  // namespace engine
