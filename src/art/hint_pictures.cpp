/*
 * Draws a white circular outline on a square canvas and keeps one picture of it for all callers.
 */
#include "art/hint_pictures.h"

#include "art/palette.h"
#include "art/raster.h"

namespace art {

namespace {

constexpr int kSize = 96;
constexpr float kRingWidth = 7.0f;

engine::Picture drawRing() {
  return drawnWhenAsked("HintRing", {kSize, kSize}, [](Canvas& canvas) {
    const float half = float(kSize) / 2;
    // The radius is 48 - 7 = 41, leaving the outline one ring width of room.
    canvas.fill(Shape::disc({half, half}, half - kRingWidth).outline(kRingWidth), palette::white);
  });
}

}  // namespace

const engine::Picture& hintRing() {
  static const engine::Picture ring = drawRing();
  return ring;
}

}  // namespace art
