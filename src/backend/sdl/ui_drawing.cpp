#include <algorithm>
#include <cmath>

#include "backend/sdl/sdl_renderer.h"
#include "engine/input/keyboard_focus.h"
#include "engine/render/text_lines.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace desktop {

namespace {

// How a button that cannot be pressed looks: greyed and half transparent.
constexpr engine::Color kDimmed{0.78f, 0.78f, 0.78f, 0.5f};
// A button held down darkens.
constexpr engine::Color kPressed{0.7f, 0.7f, 0.7f, 1.0f};
constexpr engine::Color kFocusRing{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kFocusRingUnits = 6.0f;  // canvas units

engine::Color times(engine::Color color, engine::Color by) {
  return {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a};
}

engine::Color tinted(engine::Color color, bool dimmed) {
  return dimmed ? times(color, kDimmed) : color;
}

engine::ScreenRect grown(const engine::ScreenRect& box, float by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

}  // namespace

float SdlRenderer::strokePixels(float canvasUnits, float canvasPixels) {
  constexpr float kThinnest = 2.0f;
  return std::max(kThinnest, std::round(canvasUnits * canvasPixels));
}

void SdlRenderer::drawUi(const engine::Runtime& runtime) {
  std::vector<engine::UiElement> elements = engine::layoutUi(runtime);
  for (const engine::UiElement& element : elements) drawElement(element, elements);
  drawFocusRing(runtime, elements);
}

void SdlRenderer::drawElement(const engine::UiElement& element,
                              const std::vector<engine::UiElement>& elements) {
  const engine::SceneObject& object = *element.object;
  if (const auto* image = object.get<engine::Image>(); image != nullptr && image->enabled()) {
    drawImage(*image, element);
  }
  if (const auto* slider = object.get<engine::Slider>(); slider != nullptr && slider->enabled()) {
    drawSlider(*slider, element);
  }
  if (const auto* label = object.get<engine::TextLabel>(); label != nullptr && label->enabled()) {
    drawLabel(*label, element);
  }
  if (const auto* input = object.get<engine::TextInput>(); input != nullptr && input->enabled()) {
    drawTextInput(*input, element, elements);
  }
}

void SdlRenderer::drawImage(const engine::Image& image, const engine::UiElement& element) {
  engine::Color color = tinted(image.color, element.dimmed);
  if (focus_ != nullptr && focus_->pressed.get() == element.object) color = times(color, kPressed);
  drawTexture(pictures_.get(image.picture), color, element.rect);
}

void SdlRenderer::drawLabel(const engine::TextLabel& label, const engine::UiElement& element) {
  for (const PlacedLine& line : placeLabel(label, element)) {
    float x = line.x;
    for (const Piece& piece : line.pieces) {
      engine::ScreenRect box{x, line.y, float(piece.texture->width) * element.scale.x,
                             float(piece.texture->height) * element.scale.y};
      drawTexture(piece.texture->texture.get(), piece.color, box);
      x += box.width;
    }
  }
}

// Lines stack from the middle of the rectangle; each run of a line is drawn in its own colour,
// after the one before it. The text is rendered at the canvas's size and drawn scaled, so a
// label that grows or shrinks keeps its rendered strings. A label that shrinks to fit is placed
// again at the smaller size its widest line calls for.
std::vector<SdlRenderer::PlacedLine> SdlRenderer::placeLabel(const engine::TextLabel& label,
                                                             const engine::UiElement& element) {
  int pixels = static_cast<int>(std::lround(label.fontSize * element.canvasPixels));
  std::vector<PlacedLine> placed = placeLabelAt(label, element, pixels);
  if (!label.shrinkToFit) return placed;
  float widest = 0;
  for (const PlacedLine& line : placed) widest = std::max(widest, line.width);
  // Rounded down, so the smaller text never comes out wider than the rectangle.
  float fitted = label.fittedFontSize(widest, element.rect.width);
  int fittedPixels = static_cast<int>(std::floor(fitted * element.canvasPixels));
  return fittedPixels < pixels ? placeLabelAt(label, element, fittedPixels) : placed;
}

std::vector<SdlRenderer::PlacedLine> SdlRenderer::placeLabelAt(const engine::TextLabel& label,
                                                               const engine::UiElement& element,
                                                               int pixels) {
  engine::Vec2 scale = element.scale;
  if (pixels < 1 || scale.x <= 0 || scale.y <= 0) return {};
  std::vector<engine::TextLine> lines = engine::splitLines(label.runs());
  float lineHeight = float(texts_.lineHeight(label.bold, pixels)) * scale.y;
  float y = element.rect.y + (element.rect.height - lineHeight * float(lines.size())) / 2;
  std::vector<PlacedLine> placed;
  for (const engine::TextLine& line : lines) {
    PlacedLine next{piecesOf(line, label, pixels, element.dimmed), 0, std::round(y), 0, lineHeight};
    for (const Piece& piece : next.pieces) next.width += float(piece.texture->width) * scale.x;
    next.x = std::round(engine::lineStart(label.align, element.rect, next.width));
    placed.push_back(std::move(next));
    y += lineHeight;
  }
  return placed;
}

std::vector<SdlRenderer::Piece> SdlRenderer::piecesOf(const engine::TextLine& line,
                                                      const engine::TextLabel& label, int pixels,
                                                      bool dimmed) {
  std::vector<Piece> pieces;
  for (const engine::TextRun& run : line) {
    if (const TextTexture* texture = texts_.get(run.text, label.bold, pixels)) {
      pieces.push_back({texture, tinted(run.color, dimmed)});
    }
  }
  return pieces;
}

// Around the widget Tab moved to, over everything, so it shows wherever the widget is.
void SdlRenderer::drawFocusRing(const engine::Runtime& runtime,
                                const std::vector<engine::UiElement>& elements) {
  if (focus_ == nullptr) return;
  const engine::SceneObject* widget = engine::focusedWidget(runtime, *focus_);
  for (const engine::UiElement& element : elements) {
    if (widget == nullptr || element.object != widget) continue;
    float width = strokePixels(kFocusRingUnits, element.canvasPixels);
    outline(grown(element.rect, width), width, kFocusRing);
    return;
  }
}

}  // namespace desktop
