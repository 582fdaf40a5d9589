#include <cmath>

#include "backend/sdl/sdl_renderer.h"
#include "backend/sdl/text_lines.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace desktop {

namespace {

// How a button that cannot be pressed looks: greyed and half transparent.
constexpr engine::Color kDimmed{0.78f, 0.78f, 0.78f, 0.5f};

engine::Color tinted(engine::Color color, bool dimmed) {
  if (!dimmed) return color;
  return {color.r * kDimmed.r, color.g * kDimmed.g, color.b * kDimmed.b, color.a * kDimmed.a};
}

float lineStart(engine::TextAlign align, const ScreenRect& rect, float width) {
  switch (align) {
    case engine::TextAlign::Left:
      return rect.x;
    case engine::TextAlign::Right:
      return rect.x + rect.width - width;
    case engine::TextAlign::Center:
      break;
  }
  return rect.x + (rect.width - width) / 2;
}

}  // namespace

void SdlRenderer::drawUi(const engine::Runtime& runtime) {
  for (const UiElement& element : layoutUi(runtime)) {
    const engine::SceneObject& object = *element.object;
    if (const auto* image = object.get<engine::Image>(); image != nullptr && image->enabled()) {
      drawImage(*image, element);
    }
    if (const auto* label = object.get<engine::TextLabel>(); label != nullptr && label->enabled()) {
      drawLabel(*label, element);
    }
  }
}

void SdlRenderer::drawImage(const engine::Image& image, const UiElement& element) {
  drawTexture(pictures_.get(image.picture), tinted(image.color, element.dimmed), element.rect);
}

// Lines stack from the middle of the rectangle; each run of a line is drawn in its own colour,
// after the one before it. The text is rendered at the canvas's size and drawn scaled, so a
// label that grows or shrinks keeps its rendered strings.
void SdlRenderer::drawLabel(const engine::TextLabel& label, const UiElement& element) {
  int pixels = static_cast<int>(std::lround(label.fontSize * element.canvasPixels));
  engine::Vec2 scale = element.scale;
  if (pixels < 1 || scale.x <= 0 || scale.y <= 0) return;
  std::vector<TextLine> lines = splitLines(label.runs());
  float lineHeight = float(texts_.lineHeight(label.bold, pixels)) * scale.y;
  float y = element.rect.y + (element.rect.height - lineHeight * float(lines.size())) / 2;
  for (const TextLine& line : lines) {
    std::vector<Piece> pieces = piecesOf(line, label, pixels, element.dimmed);
    float width = 0;
    for (const Piece& piece : pieces) width += float(piece.texture->width) * scale.x;
    float x = std::round(lineStart(label.align, element.rect, width));
    for (const Piece& piece : pieces) {
      ScreenRect box{x, std::round(y), float(piece.texture->width) * scale.x,
                     float(piece.texture->height) * scale.y};
      drawTexture(piece.texture->texture.get(), piece.color, box);
      x += box.width;
    }
    y += lineHeight;
  }
}

std::vector<SdlRenderer::Piece> SdlRenderer::piecesOf(const TextLine& line,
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

}  // namespace desktop
