#include <algorithm>
#include <cmath>

#include "backend/sdl/sdl_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

// The widgets' own parts, drawn where the scene gives them no pictures or labels of their own: a
// slider's track, fill and thumb; a text input's box, its text or placeholder, and its caret.

namespace desktop {

namespace {

constexpr float kTrackShare = 0.3f;  // of the slider's height
constexpr engine::Color kTrack{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kFill{0.95f, 0.7f, 0.15f, 1.0f};
constexpr engine::Color kThumb{1.0f, 1.0f, 1.0f, 1.0f};

constexpr float kInputTextShare = 0.5f;      // of the box's height
constexpr float kInputPaddingShare = 0.25f;  // of the box's height, each side of the text
constexpr float kInputEdgeUnits = 3.0f;
constexpr engine::Color kInputBox{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color kInputEdge{0.2f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color kInputInk{0.1f, 0.1f, 0.12f, 1.0f};
constexpr engine::Color kPlaceholderInk{0.45f, 0.45f, 0.5f, 1.0f};

constexpr float kCaretUnits = 4.0f;
constexpr float kCaretShare = 0.8f;  // of the line's height

bool hasImage(const engine::SceneObject& object) {
  const auto* image = object.get<engine::Image>();
  return image != nullptr && image->enabled();
}

bool below(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
  for (const engine::SceneObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

// The first drawn text label below the input, in child order: the label that shows its text.
const engine::UiElement* textLabelOf(const engine::UiElement& input,
                                     const std::vector<engine::UiElement>& elements) {
  for (const engine::UiElement& element : elements) {
    const auto* label = element.object->get<engine::TextLabel>();
    if (label != nullptr && label->enabled() && below(*element.object, *input.object)) {
      return &element;
    }
  }
  return nullptr;
}

}  // namespace

void SdlRenderer::drawSlider(const engine::Slider& slider, const engine::UiElement& element) {
  const engine::ScreenRect& rect = element.rect;
  float span = slider.maxValue - slider.minValue;
  float share = span != 0 ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0;
  float trackHeight = rect.height * kTrackShare;
  engine::ScreenRect track{rect.x, rect.y + (rect.height - trackHeight) / 2, rect.width,
                           trackHeight};
  if (!hasImage(*element.object)) fill(track, kTrack);
  fill({track.x, track.y, track.width * share, track.height}, kFill);
  float thumb = rect.height;
  drawTexture(pictures_.disc(), kThumb,
              {rect.x + rect.width * share - thumb / 2, rect.y, thumb, thumb});
}

// A scene may show the input's text in labels of its own (a typed text and a hint); then only
// the caret is the input's to draw.
void SdlRenderer::drawTextInput(const engine::TextInput& input, const engine::UiElement& element,
                                const std::vector<engine::UiElement>& elements) {
  bool editing = focus_ != nullptr && focus_->editing.get() == element.object;
  if (const engine::UiElement* label = textLabelOf(element, elements)) {
    if (editing) drawCaretAfter(*label->object->get<engine::TextLabel>(), *label);
    return;
  }
  drawOwnText(input, element, editing);
}

// A text longer than the box shows its end, where the caret is.
void SdlRenderer::drawOwnText(const engine::TextInput& input, const engine::UiElement& element,
                              bool editing) {
  const engine::ScreenRect& box = element.rect;
  if (!hasImage(*element.object)) {
    fill(box, kInputBox);
    outline(box, strokePixels(kInputEdgeUnits, element.canvasPixels), kInputEdge);
  }
  int pixels = static_cast<int>(std::lround(box.height * kInputTextShare));
  if (pixels < 1) return;
  bool empty = input.text().empty();
  const TextTexture* text = texts_.get(empty ? input.placeholder : input.text(), false, pixels);
  float padding = box.height * kInputPaddingShare;
  float typedWidth = !empty && text != nullptr ? float(text->width) : 0.0f;
  float x = box.x + padding - std::max(0.0f, typedWidth - (box.width - 2 * padding));
  float lineHeight = float(texts_.lineHeight(false, pixels));
  float top = std::round(box.y + (box.height - lineHeight) / 2);
  if (text != nullptr) {
    SDL_Rect clip{int(box.x + padding), int(box.y), int(box.width - 2 * padding), int(box.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
    drawTexture(text->texture.get(), empty ? kPlaceholderInk : kInputInk,
                {std::round(x), top, float(text->width), float(text->height)});
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (editing) drawCaret(x + typedWidth, top, lineHeight, element.canvasPixels, kInputInk);
}

void SdlRenderer::drawCaretAfter(const engine::TextLabel& label, const engine::UiElement& element) {
  std::vector<PlacedLine> lines = placeLabel(label, element);
  if (lines.empty()) return;
  const PlacedLine& last = lines.back();
  drawCaret(last.x + last.width, last.y, last.height, element.canvasPixels, label.color);
}

void SdlRenderer::drawCaret(float x, float y, float height, float canvasPixels,
                            engine::Color color) {
  float width = strokePixels(kCaretUnits, canvasPixels);
  fill({std::round(x), y + height * (1 - kCaretShare) / 2, width, height * kCaretShare}, color);
}

}  // namespace desktop
