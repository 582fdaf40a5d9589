// The widgets' own parts in FrameDrawing, drawn where the scene gives them no pictures or labels
// of their own: a slider's track, fill and thumb; a text input's box, its text or placeholder,
// and its caret.
#include <algorithm>
#include <cmath>

#include "engine/enabled_component.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/label_placement.h"
#include "engine/render/painter.h"
#include "engine/render/ui_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace engine {

namespace {

constexpr float kTrackShare = 0.3f;  // of the slider's height
constexpr Color kTrack{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kFill{0.95f, 0.7f, 0.15f, 1.0f};
constexpr Color kThumb{1.0f, 1.0f, 1.0f, 1.0f};

constexpr float kInputTextShare = 0.5f;      // of the box's height
constexpr float kInputPaddingShare = 0.25f;  // of the box's height, each side of the text
constexpr float kInputEdgeUnits = 3.0f;
constexpr Color kInputBox{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color kInputEdge{0.2f, 0.2f, 0.25f, 1.0f};
constexpr Color kInputInk{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Color kPlaceholderInk{0.45f, 0.45f, 0.5f, 1.0f};

constexpr float kCaretUnits = 4.0f;
constexpr float kCaretShare = 0.8f;  // of the line's height

bool hasImage(const SceneObject& object) { return enabledOn<Image>(object) != nullptr; }

bool below(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

// The first drawn text label below the input, in child order: the label that shows its text.
const UiElement* textLabelOf(const UiElement& input, const std::vector<UiElement>& elements) {
  for (const UiElement& element : elements) {
    if (enabledOn<TextLabel>(*element.object) != nullptr && below(*element.object, *input.object)) {
      return &element;
    }
  }
  return nullptr;
}

}  // namespace

void FrameDrawing::drawSlider(const Slider& slider, const UiElement& element) {
  const ScreenRect& rect = element.rect;
  float span = slider.maxValue - slider.minValue;
  float share = span != 0 ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0;
  float trackHeight = rect.height * kTrackShare;
  ScreenRect track{rect.x, rect.y + (rect.height - trackHeight) / 2, rect.width, trackHeight};
  if (!hasImage(*element.object)) fill(track, kTrack);
  fill({track.x, track.y, track.width * share, track.height}, kFill);
  float thumb = rect.height;
  painter_.fillDisc({rect.x + rect.width * share - thumb / 2, rect.y, thumb, thumb}, kThumb);
}

// A scene may show the input's text in labels of its own (a typed text and a hint); then only
// the caret is the input's to draw.
void FrameDrawing::drawTextInput(const TextInput& input, const UiElement& element,
                                 const std::vector<UiElement>& elements) {
  bool editing = focus_ != nullptr && focus_->editing.get() == element.object;
  if (const UiElement* label = textLabelOf(element, elements)) {
    if (editing) drawCaretAfter(*label->object->get<TextLabel>(), *label);
    return;
  }
  drawOwnText(input, element, editing);
}

// A text longer than the box shows its end, where the caret is.
void FrameDrawing::drawOwnText(const TextInput& input, const UiElement& element, bool editing) {
  const ScreenRect& box = element.rect;
  if (!hasImage(*element.object)) {
    fill(box, kInputBox);
    outline(box, strokePixels(kInputEdgeUnits, element.canvasPixels), kInputEdge);
  }
  int pixels = static_cast<int>(std::lround(box.height * kInputTextShare));
  if (pixels < 1) return;
  bool empty = input.text().empty();
  const std::string& shown = empty ? input.placeholder : input.text();
  TextExtent text = painter_.measureText(shown, false, pixels);
  float padding = box.height * kInputPaddingShare;
  float typedWidth = empty ? 0.0f : text.width;
  float x = box.x + padding - std::max(0.0f, typedWidth - (box.width - 2 * padding));
  float lineHeight = painter_.lineHeight(false, pixels);
  float top = std::round(box.y + (box.height - lineHeight) / 2);
  painter_.clipTo({box.x + padding, box.y, box.width - 2 * padding, box.height});
  painter_.drawText(shown, false, pixels, empty ? kPlaceholderInk : kInputInk,
                    {std::round(x), top, text.width, text.height});
  painter_.clearClip();
  if (editing) drawCaret(x + typedWidth, top, lineHeight, element.canvasPixels, kInputInk);
}

void FrameDrawing::drawCaretAfter(const TextLabel& label, const UiElement& element) {
  PlacedLabel placed = placeLabel(painter_, label, element);
  if (placed.lines.empty()) return;
  const PlacedLine& last = placed.lines.back();
  drawCaret(last.x + last.width, last.y, last.height, element.canvasPixels, label.color);
}

void FrameDrawing::drawCaret(float x, float y, float height, float canvasPixels, Color color) {
  float width = strokePixels(kCaretUnits, canvasPixels);
  fill({std::round(x), y + height * (1 - kCaretShare) / 2, width, height * kCaretShare}, color);
}

}  // namespace engine
