#include "engine/render/notice_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/runtime.h"

namespace engine {

namespace {

constexpr float kStripShare = 0.045f;      // of the screen's height
constexpr float kTextShare = 0.5f;         // of the strip's height
constexpr float kSideMarginShare = 0.04f;  // of the screen's width, each side of the text
constexpr Color kStrip{0.1f, 0.05f, 0.05f, 0.85f};
constexpr Color kInk{1.0f, 0.9f, 0.7f, 1.0f};

}  // namespace

void drawNotice(const Runtime& runtime, Painter& painter) {
  const std::string& text = runtime.log().shownNotice();
  if (text.empty()) return;
  const auto width = float(runtime.screen().width);
  const float height = std::round(float(runtime.screen().height) * kStripShare);
  painter.drawPicture(nullptr, kStrip, {0, 0, width, height});
  int pixels = std::max(1, int(std::lround(height * kTextShare)));
  TextExtent extent = painter.measureText(text, true, pixels);
  // A long notice on a narrow screen shrinks to fit between the margins.
  const float room = width * (1 - 2 * kSideMarginShare);
  if (extent.width > room) {
    pixels = std::max(1, int(std::floor(float(pixels) * room / extent.width)));
    extent = painter.measureText(text, true, pixels);
  }
  painter.drawText(
      text, true, pixels, kInk,
      {(width - extent.width) / 2, (height - extent.height) / 2, extent.width, extent.height});
}

}  // namespace engine
