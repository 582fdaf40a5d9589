#include "backend/web/canvas_text_measurer.h"

#include "backend/web/canvas_painter.h"

namespace web {

namespace {
// Text is measured once at this size and scaled, as the desktop does: glyph widths grow in
// proportion, and the browser's cache of measured lines stays small.
constexpr int kReferencePixels = 64;
}  // namespace

engine::Vec2 CanvasTextMeasurer::measure(std::string_view text, float fontSize) const {
  engine::TextExtent extent = measureCanvasText(text, false, kReferencePixels);
  float scale = fontSize / float(kReferencePixels);
  return {extent.width * scale, extent.height * scale};
}

}  // namespace web
