#include "art/ribbon_pictures.h"

#include <utility>

#include "art/palette.h"

// Ribbon banners: a band across the middle, its tails folded behind it at both ends.
namespace art {

namespace {

using engine::Color;
using palette::darker;
namespace pal = palette;

// Laid out at the banner's size in the dialog and drawn a little smaller: the ribbon is broad and
// soft, and it is one of the larger pictures.
constexpr int kRibbonWidth = 800;
constexpr int kRibbonHeight = 160;
constexpr float kRibbonScale = 0.8f;
constexpr Box kBand{96.0f, 20.0f, 704.0f, 118.0f};
constexpr float kTailTopY = 50.0f;
constexpr float kTailBottomY = 146.0f;
constexpr float kTailOuter = 4.0f;
constexpr float kTailInner = 156.0f;
constexpr float kTailNotch = 42.0f;
constexpr float kTrimInset = 8.0f;
constexpr float kTrimHalfWidth = 1.6f;
constexpr float kMarkInset = 52.0f;
constexpr float kMarkEdge = 2.0f;
constexpr float kMarkEdgeShade = 0.5f;
constexpr float kStarDrop = 2.0f;  // stars sit a touch low, as their points are up
constexpr float kStarOuter = 22.0f;
constexpr float kStarInner = 9.0f;
constexpr int kStarTips = 5;
constexpr float kChevronDrop = 12.0f;
constexpr float kChevronHalfWidth = 17.0f;
constexpr float kChevronHeight = 22.0f;
constexpr float kChevronThickness = 8.0f;
constexpr Point kShadowDrop{0.0f, 5.0f};
constexpr float kShadowBlur = 10.0f;
constexpr float kBandMiddleAt = 0.55f;

// x measured from the ribbon's left end or, mirrored, from its right end.
float fromEnd(float x, float side) { return side < 0.0f ? x : float(kRibbonWidth) - x; }

Shape tail(float side) {
  const float midY = (kTailTopY + kTailBottomY) / 2;
  return Shape::polygon({{fromEnd(kTailOuter, side), kTailTopY},
                         {fromEnd(kTailInner, side), kTailTopY},
                         {fromEnd(kTailInner, side), kTailBottomY},
                         {fromEnd(kTailOuter, side), kTailBottomY},
                         {fromEnd(kTailNotch, side), midY}});
}

// Where the band folds back into the tail.
Shape fold(float side) {
  return Shape::polygon({{fromEnd(kBand.left, side), kBand.bottom},
                         {fromEnd(kTailInner, side), kBand.bottom},
                         {fromEnd(kTailInner, side), kTailBottomY}});
}

// Shades of the band's colour, from its lit top to the fold in its shadow.
constexpr Color kBandTop = palette::hex(0xFFFFFFFF);
constexpr Color kBandMiddle = palette::hex(0xDADADAFF);
constexpr Color kBandBottom = palette::hex(0x8E8E8EFF);
constexpr Color kTailTop = palette::hex(0x8A8A8AFF);
constexpr Color kTailBottom = palette::hex(0x6C6C6CFF);
constexpr Color kFold = palette::hex(0x4E4E4EFF);

void drawNeutralRibbon(Canvas& canvas) {
  Shape band = Shape::rectangle(kBand);
  canvas.shadow(band.joined(tail(-1.0f)).joined(tail(1.0f)), kShadowDrop, kShadowBlur, pal::shadow);
  for (float side : {-1.0f, 1.0f}) {
    canvas.fill(tail(side), Paint::linear({0.0f, kTailTopY}, {0.0f, kTailBottomY},
                                          {{0.0f, kTailTop}, {1.0f, kTailBottom}}));
    canvas.fill(fold(side), kFold);
  }
  canvas.fill(band,
              Paint::linear({0.0f, kBand.top}, {0.0f, kBand.bottom},
                            {{0.0f, kBandTop}, {kBandMiddleAt, kBandMiddle}, {1.0f, kBandBottom}}));
}

void drawTrim(Canvas& canvas, const RibbonLook& look) {
  for (float y : {kBand.top + kTrimInset, kBand.bottom - kTrimInset}) {
    canvas.fill(
        Shape::segment({kBand.left + kTrimInset, y}, {kBand.right - kTrimInset, y}, kTrimHalfWidth),
        look.trim);
  }
}

void drawMarks(Canvas& canvas, const RibbonLook& look) {
  const float y = (kBand.top + kBand.bottom) / 2;
  for (float side : {-1.0f, 1.0f}) {
    const float x = fromEnd(kBand.left + kMarkInset, side);
    Shape mark = look.mark == RibbonMark::Stars
                     ? Shape::star({x, y + kStarDrop}, kStarOuter, kStarInner, kStarTips)
                     : Shape::chevron({x, y + kChevronDrop}, kChevronHalfWidth, kChevronHeight,
                                      kChevronThickness);
    canvas.fill(mark.grown(kMarkEdge), darker(look.band, kMarkEdgeShade));
    canvas.fill(mark, look.trim);
  }
}

}  // namespace

engine::Picture ribbonPicture(std::string name, const RibbonLook& look) {
  const CanvasSize size{int(kRibbonWidth * kRibbonScale), int(kRibbonHeight * kRibbonScale),
                        kRibbonScale};
  return drawnWhenAsked(std::move(name), size, [look](Canvas& canvas) {
    drawNeutralRibbon(canvas);
    canvas.multiply(look.band);
    drawTrim(canvas, look);
    if (look.mark != RibbonMark::None) drawMarks(canvas, look);
  });
}

}  // namespace art
