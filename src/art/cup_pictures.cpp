/*
 * Paints the dice cup in layers from back to front: floor shadow, leather body, grain, stitched
 * bands, gleam, star and last the mouth. drawCupPicture passes drawCup to drawnWhenAsked with the
 * canvas size, and drawCup calls the helpers in that order. All of them work in the units of a 168
 * by 192 canvas and share the body shape or its middle line, so a changed measure of the cup moves
 * several layers together.
 */
#include "art/cup_pictures.h"

#include <array>
#include <cstdint>

#include "art/palette.h"
#include "art/raster.h"

// A leather dice cup seen from the side, the mouth up, stitched bands round it and a gold star.
namespace art {

namespace {

using palette::darker;
using palette::withAlpha;
namespace pal = palette;

constexpr int kCupWidth = 168;
constexpr int kCupHeight = 192;
// The body stands from 30 to 180. The space above takes the back of the mouth, which rises to 30 -
// 14 = 16, and the 12 units below take the floor shadow.
constexpr float kCupTop = 30.0f;
constexpr float kCupBottom = 180.0f;
constexpr float kCupMouthHalf = 68.0f;
constexpr float kCupBaseHalf = 54.0f;
constexpr float kCupCornerRound = 6.0f;
constexpr float kMouthDepth = 14.0f;
constexpr float kMouthRim = 7.0f;
constexpr float kStitchLength = 6.0f;
constexpr float kStitchGap = 5.0f;
constexpr float kStitchHalfWidth = 1.2f;
constexpr float kLeatherGrain = 0.14f;
constexpr std::uint32_t kLeatherSeed = 7;
constexpr float kFloorShadow = 8.0f;
constexpr float kFloorShadowBlur = 12.0f;
// Measured from the cup's middle, unlike the heights below: 84 - 31 puts the gleam at 53.
constexpr float kGleamX = -31.0f;
constexpr float kGleamTop = 74.0f;
constexpr float kGleamBottom = 146.0f;
constexpr float kGleamHalfWidth = 5.0f;
constexpr float kGleamLight = 0.16f;
constexpr float kGleamBlur = 10.0f;
constexpr float kEmblemY = 108.0f;
constexpr float kEmblemOuter = 20.0f;
constexpr float kEmblemInner = 8.5f;
constexpr int kEmblemTips = 5;
constexpr float kEmblemEdge = 2.0f;
constexpr float kMouthLine = 2.0f;
constexpr float kMouthLineAlpha = 0.8f;
constexpr float kStitchAlpha = 0.85f;

struct Band {
  float top;
  float bottom;
};
// The upper band starts at 46, just under the front of the mouth, which comes down to 30 + 14 =
// 44.
constexpr std::array<Band, 2> kCupBands{{{46.0f, 62.0f}, {156.0f, 170.0f}}};

Shape cupBody(float middle) {
  const float r = kCupCornerRound;
  // The corners are pulled in by the radius and the shape is then grown by it, which rounds them
  // and keeps the height: the top goes from 36 back to 30, the bottom from 174 back to 180.
  return Shape::polygon({{middle - kCupMouthHalf + r, kCupTop + r},
                         {middle + kCupMouthHalf - r, kCupTop + r},
                         {middle + kCupBaseHalf - r, kCupBottom - r},
                         {middle - kCupBaseHalf + r, kCupBottom - r}})
      .grown(r);
}

// Darker leather round the cup, with a running gold stitch along its middle.
void drawBand(Canvas& canvas, const Shape& body, Band band) {
  const float w = float(kCupWidth);
  // The strip spans the canvas and is cut to the body, so its ends follow the cup's slanted sides.
  Shape strip = Shape::rectangle({0.0f, band.top, w, band.bottom}).within(body);
  canvas.fill(strip, Paint::linear({0.0f, band.top}, {0.0f, band.bottom},
                                   {{0.0f, pal::leatherDark}, {1.0f, darker(pal::leather, 0.3f)}}));
  const float y = (band.top + band.bottom) / 2;
  // Stitches start every 6 + 5 = 11 units from the canvas's left edge, at 0, 11, 22 and so on to
  // 165; those outside the body are cut away.
  for (float x = 0.0f; x < w; x += kStitchLength + kStitchGap) {
    canvas.fill(Shape::segment({x, y}, {x + kStitchLength, y}, kStitchHalfWidth).within(body),
                withAlpha(pal::gold, kStitchAlpha));
  }
}

void drawCupMouth(Canvas& canvas, float middle) {
  Shape rim = Shape::ellipse({middle, kCupTop}, kCupMouthHalf, kMouthDepth);
  canvas.fill(
      rim,
      Paint::linear({middle - kCupMouthHalf, 0.0f}, {middle + kCupMouthHalf, 0.0f},
                    {{0.0f, pal::leather}, {0.4f, pal::leatherLight}, {1.0f, pal::leatherDark}}));
  canvas.fill(rim.outline(kMouthLine), withAlpha(pal::goldDark, kMouthLineAlpha));
  // The opening is 7 narrower at each side and 3.5 less deep, and sits 1 lower. It spans 20.5 to
  // 41.5 inside a rim of 16 to 44, so the rim shows 4.5 at the back and 2.5 at the front.
  canvas.fill(Shape::ellipse({middle, kCupTop + 1.0f}, kCupMouthHalf - kMouthRim,
                             kMouthDepth - kMouthRim * 0.5f),
              Paint::radial({middle, kCupTop + kMouthDepth}, kCupMouthHalf,
                            {{0.0f, darker(pal::leatherDark, 0.2f)},
                             {1.0f, darker(pal::leatherDark, 0.7f)}}));
}

void drawCup(Canvas& canvas) {
  const float middle = float(kCupWidth) / 2;
  // Drawn first, so that the body hides the part of the shadow above the cup's foot.
  canvas.fillSoft(Shape::segment({middle - kCupBaseHalf, kCupBottom},
                                 {middle + kCupBaseHalf, kCupBottom}, kFloorShadow),
                  pal::shadow, kFloorShadowBlur);
  Shape body = cupBody(middle);
  const float left = middle - kCupMouthHalf;
  const float right = middle + kCupMouthHalf;
  canvas.fill(body, Paint::linear({left, 0.0f}, {right, 0.0f},
                                  {{0.0f, pal::leatherDark},
                                   {0.2f, pal::leather},
                                   {0.38f, pal::leatherLight},
                                   {0.65f, pal::leather},
                                   {1.0f, pal::leatherDark}}));
  // The grain goes on before the bands, which therefore cover it. The fixed seed keeps the pattern
  // the same in each drawing.
  canvas.grain(body, kLeatherGrain, kLeatherSeed);
  for (Band band : kCupBands) drawBand(canvas, body, band);
  // A soft gleam where the leather turns towards the light.
  canvas.fillSoft(Shape::segment({middle + kGleamX, kGleamTop}, {middle + kGleamX, kGleamBottom},
                                 kGleamHalfWidth),
                  withAlpha(pal::white, kGleamLight), kGleamBlur);
  Shape star = Shape::star({middle, kEmblemY}, kEmblemOuter, kEmblemInner, kEmblemTips);
  // The larger dark star lies under the gold one and shows as an edge 2 wide.
  canvas.fill(star.grown(kEmblemEdge), pal::goldDark);
  canvas.fill(star,
              Paint::linear({middle, kEmblemY - kEmblemOuter}, {middle, kEmblemY + kEmblemOuter},
                            {{0.0f, pal::goldLight}, {1.0f, pal::gold}}));
  // Last, because the rim has to cover the straight top of the body.
  drawCupMouth(canvas, middle);
}

}  // namespace

engine::Picture drawCupPicture() { return drawnWhenAsked("Cup", {kCupWidth, kCupHeight}, drawCup); }

}  // namespace art
