#include "engine/render/label_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/text_lines.h"
#include "engine/render/ui_layout.h"
#include "engine/ui/text_label.h"

namespace engine {

namespace {

PlacedLabel placeAt(Painter& painter, const TextLabel& label, const UiElement& element,
                    int pixels) {
  PlacedLabel placed{label.bold, pixels, {}};
  Vec2 scale = element.scale;
  if (pixels < 1 || scale.x <= 0 || scale.y <= 0) return placed;
  std::vector<TextLine> lines = splitLines(label.runs());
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

}  // namespace

PlacedLabel placeLabel(Painter& painter, const TextLabel& label, const UiElement& element) {
  int pixels = static_cast<int>(std::lround(label.fontSize * element.canvasPixels));
  PlacedLabel placed = placeAt(painter, label, element, pixels);
  if (!label.shrinkToFit) return placed;
  float widest = 0;
  for (const PlacedLine& line : placed.lines) widest = std::max(widest, line.width);
  // Rounded down, so the smaller text never comes out wider than the rectangle.
  float fitted = label.fittedFontSize(widest, element.rect.width);
  int fittedPixels = static_cast<int>(std::floor(fitted * element.canvasPixels));
  return fittedPixels < pixels ? placeAt(painter, label, element, fittedPixels) : placed;
}

}  // namespace engine
