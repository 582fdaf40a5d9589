#include "art/portrait_pictures.h"

#include <utility>

#include "art/palette.h"

namespace art {

namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;

constexpr float kMiddle = float(kPortraitSize) / 2;
// The disc is lit from a little above its middle.
constexpr float kLightRise = 0.8f;
constexpr float kLightReach = 1.2f;
constexpr float kLightShare = 0.18f;
constexpr float kShadeShare = 0.12f;
// A faint dark rim rounds the disc off inside its frame.
constexpr float kRimShade = 0.25f;
constexpr float kRimWidth = 5.0f;
// How far inside the disc a shape's box must lie to need no clipping.
constexpr float kClipMargin = 1.0f;

}  // namespace

PortraitSketch::PortraitSketch(Canvas& canvas, engine::Color background)
    : canvas_(canvas), disc_(Shape::disc({kMiddle, kMiddle}, kMiddle)) {
  canvas_.fill(disc_, Paint::radial({kMiddle, kMiddle * kLightRise}, kMiddle * kLightReach,
                                    {{0.0f, lighter(background, kLightShare)},
                                     {1.0f, darker(background, kShadeShare)}}));
}

// Most of a face lies well inside the disc and needs no clipping.
void PortraitSketch::fill(const Shape& shape, const Paint& paint) {
  Box b = shape.bounds();
  bool inside = true;
  for (Point corner : {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom},
                       Point{b.right, b.bottom}}) {
    inside = inside && disc_.distance(corner) < -kClipMargin;
  }
  canvas_.fill(inside ? shape : shape.within(disc_), paint);
}

void PortraitSketch::finish() {
  canvas_.fill(disc_.grown(-kRimWidth / 2).outline(kRimWidth),
               withAlpha(palette::shadow, kRimShade));
}

engine::Picture portraitPicture(std::string name, engine::Color background,
                                std::function<void(PortraitSketch&)> drawFace) {
  return drawnWhenAsked(std::move(name), {kPortraitSize, kPortraitSize},
                        [background, drawFace = std::move(drawFace)](Canvas& canvas) {
                          PortraitSketch sketch(canvas, background);
                          drawFace(sketch);
                          sketch.finish();
                        });
}

}  // namespace art
