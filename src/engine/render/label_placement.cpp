#include "engine/render/label_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/text_lines.h"
#include "engine/render/ui_layout.h"
#include "engine/ui/text_label.h"
#include "engine/utf8.h"

namespace engine {

namespace {

PlacedLabel placeAt(Painter& painter, const TextLabel& label, const UiElement& element,
                    const std::vector<TextLine>& lines, int pixels) {
  PlacedLabel placed{label.bold, pixels, {}};
  Vec2 scale = element.scale;
  if (pixels < 1 || scale.x <= 0 || scale.y <= 0) return placed;
  float lineHeight = painter.lineHeight(label.bold, pixels) * scale.y;
  float y = element.rect.y + (element.rect.height - lineHeight * float(lines.size())) / 2;
  for (const TextLine& line : lines) {
    PlacedLine next{{}, 0, std::round(y), 0, lineHeight};
    for (const TextRun& run : line) {
      TextExtent extent = painter.measureText(run.text, label.bold, pixels);
      ScreenRect box{0, next.y, extent.width * scale.x, extent.height * scale.y};
      next.runs.push_back({run.text, run.color, box});
      next.width += box.width;
    }
    next.x = std::round(lineStart(label.align, element.rect, next.width));
    float x = next.x;
    for (PlacedRun& run : next.runs) {
      run.box.x = x;
      x += run.box.width;
    }
    placed.lines.push_back(std::move(next));
    y += lineHeight;
  }
  return placed;
}

float widthOf(Painter& painter, const TextLine& line, bool bold, int pixels) {
  float width = 0;
  for (const TextRun& run : line) width += painter.measureText(run.text, bold, pixels).width;
  return width;
}

// Drops characters from the end, and the blanks before them, until the line with an ellipsis
// after it is no wider than `width` (in the units the painter measures).
void cutToWidth(Painter& painter, TextLine& line, bool bold, int pixels, float width) {
  if (widthOf(painter, line, bold, pixels) <= width) return;
  auto lastRun = [&line]() -> std::string* {
    for (auto run = line.rbegin(); run != line.rend(); ++run) {
      if (!run->text.empty()) return &run->text;
    }
    return nullptr;
  };
  float ellipsis = painter.measureText(TextLabel::kEllipsis, bold, pixels).width;
  while (std::string* text = lastRun()) {
    while (!text->empty() && utf8::isContinuationByte(text->back())) text->pop_back();
    if (!text->empty()) text->pop_back();
    while (!text->empty() && text->back() == ' ') text->pop_back();
    if (widthOf(painter, line, bold, pixels) + ellipsis <= width) break;
  }
  if (line.empty()) return;
  line.back().text += TextLabel::kEllipsis;
}

float widestOf(const PlacedLabel& placed) {
  float widest = 0;
  for (const PlacedLine& line : placed.lines) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace

PlacedLabel placeLabel(Painter& painter, const TextLabel& label, const UiElement& element) {
  int pixels = static_cast<int>(std::lround(label.fontSize * element.canvasPixels));
  std::vector<TextLine> lines = splitLines(label.runs());
  PlacedLabel placed = placeAt(painter, label, element, lines, pixels);
  if (!label.shrinkToFit) return placed;
  // Rounded down, so the smaller text never comes out wider than the rectangle.
  float fitted = label.fittedFontSize(widestOf(placed), element.rect.width);
  int fittedPixels = static_cast<int>(std::floor(fitted * element.canvasPixels));
  if (fittedPixels < pixels) placed = placeAt(painter, label, element, lines, fittedPixels);
  if (!label.cutWhenUnreadable || element.scale.x <= 0) return placed;
  // A font's widths do not scale exactly with its size: a text a pixel too wide at the fitted
  // size fits a size smaller, and is cut only where even the readable size is too wide.
  const int readable =
      static_cast<int>(std::floor(label.fontSize * TextLabel::kReadableFit * element.canvasPixels));
  while (widestOf(placed) > element.rect.width && placed.pixels > readable) {
    placed = placeAt(painter, label, element, lines, placed.pixels - 1);
  }
  for (TextLine& line : lines) {
    cutToWidth(painter, line, label.bold, placed.pixels, element.rect.width / element.scale.x);
  }
  return placeAt(painter, label, element, lines, placed.pixels);
}

}  // namespace engine
