/*
 * Draws the felt, two chips and the round marker in code and hands them out as shared pictures.
 * The four accessors at the end go through one function-local static, so the first call to any of
 * them sets up the whole set and later calls return references into it. drawTablePictures makes a
 * new set on each call and leaves the shared one alone. Both chips are painted by the same steps
 * and differ only in their ChipLook and emblem.
 */
#include "art/table_pictures.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "art/palette.h"
#include "art/raster.h"

namespace art {

namespace {

using engine::Color;
using palette::darker;
using palette::lighter;
using palette::withAlpha;
namespace pal = palette;

// --- The felt -------------------------------------------------------------------------------

constexpr int kTableWidth = 216;
constexpr int kTableHeight = 384;
constexpr float kTableLightY = 0.45f;  // of the height: the lamp hangs over the dice
// A share of the height too: 0.85 × 384 is about 326 pixels, measured from the light's centre at y
// 172.8. The bottom corners, the farthest points, are about 237 pixels away, 0.73 of the reach, so
// even they stop short of the full dark tone.
constexpr float kTableLightReach = 0.85f;
constexpr float kTableMidTone = 0.45f;  // how far out the felt has its own colour
constexpr float kFeltGrain = 0.07f;
constexpr std::uint32_t kFeltSeed = 11;

engine::Picture drawTable() {
  return drawnWhenAsked("Table", {kTableWidth, kTableHeight}, [](Canvas& canvas) {
    const float w = float(kTableWidth);
    const float h = float(kTableHeight);
    Shape whole = Shape::rectangle({0.0f, 0.0f, w, h});
    canvas.fill(
        whole,
        Paint::radial({w / 2, h * kTableLightY}, h * kTableLightReach,
                      {{0.0f, pal::feltLight}, {kTableMidTone, pal::felt}, {1.0f, pal::feltDark}}));
    canvas.grain(whole, kFeltGrain, kFeltSeed);
  });
}

// --- Chips ----------------------------------------------------------------------------------

constexpr int kChipSize = 128;
constexpr Point kChipCentre{64.0f, 62.0f};
constexpr float kChipRadius = 58.0f;
constexpr Point kChipShadowDrop{0.0f, 3.0f};
constexpr float kChipShadowBlur = 6.0f;
constexpr float kChipLight = 0.15f;
constexpr float kChipShade = 0.2f;
constexpr float kChipGloss = 0.28f;
constexpr float kChipEdge = 2.0f;
constexpr float kChipEdgeShade = 0.4f;
// The edge spots: six, reaching in from the rim.
constexpr int kInsets = 6;
constexpr float kInsetInner = 44.0f;
// The spot's outer side is a straight chord, nearest the centre at its middle: 63 × cos 0.17 is
// about 62.1, still past the rim at 58. Below about 58.9 the chord would cut inside the rim and
// leave a sliver of body colour there.
constexpr float kInsetOuter = 63.0f;     // past the rim, which clips them
constexpr float kInsetHalfTurn = 0.17f;  // radians either side of an inset's middle
// The inner disc with its ring, and the emblem on it.
constexpr float kInnerRadius = 38.0f;
constexpr float kInnerShade = 0.12f;
constexpr float kInnerRing = 3.0f;
constexpr float kInnerRingAlpha = 0.9f;
constexpr float kEmblemEdge = 1.5f;
constexpr float kEmblemEdgeShade = 0.45f;
constexpr float kStarOuter = 24.0f;
constexpr float kStarInner = 10.0f;
constexpr int kStarTips = 5;
// These are picture coordinates, not offsets from the chip's centre, so moving kChipCentre would
// leave the bolt behind. The farthest corners lie about 34.5 from the centre, 36 with the dark
// edge added, within the inner disc's 38. The vector is filled during static initialisation, so
// another file's static initialiser must not call drawTablePictures.
const std::vector<Point> kBoltCorners{{72.0f, 30.0f}, {46.0f, 67.0f}, {61.0f, 67.0f},
                                      {54.0f, 95.0f}, {82.0f, 55.0f}, {67.0f, 55.0f},
                                      {77.0f, 30.0f}};

struct ChipLook {
  const char* name;
  Color body;
  Color insets;
  Color emblem;
};

constexpr ChipLook kChipLook{"Chip", pal::chipRed, pal::ivory, pal::ivory};
constexpr ChipLook kPowerChipLook{"PowerChip", pal::power, pal::gold, pal::goldLight};

Point onCircle(float radius, float angle) {
  return {kChipCentre.x + radius * std::cos(angle), kChipCentre.y + radius * std::sin(angle)};
}

// The edge spots every casino chip carries, clipped to its round edge.
void drawInsets(Canvas& canvas, const Shape& chip, Color colour) {
  for (int i = 0; i < kInsets; ++i) {
    // Spot 0 points right and the rest follow clockwise, as y grows downwards; spot 1 is centred
    // on 1.047 radians and spans 0.877 to 1.217.
    float middle = 2.0f * std::numbers::pi_v<float> * float(i) / float(kInsets);
    float from = middle - kInsetHalfTurn;
    float to = middle + kInsetHalfTurn;
    canvas.fill(Shape::polygon({onCircle(kInsetInner, from), onCircle(kInsetOuter, from),
                                onCircle(kInsetOuter, to), onCircle(kInsetInner, to)})
                    .within(chip),
                colour);
  }
}

void drawGloss(Canvas& canvas, const Shape& chip) {
  const float top = kChipCentre.y - kChipRadius;
  Shape upperHalf = chip.within(Shape::rectangle({0.0f, 0.0f, float(kChipSize), kChipCentre.y}));
  // The white fades to nothing just where the upper half is cut off, so the cut does not show as a
  // line across the chip.
  canvas.fill(upperHalf, Paint::linear({0.0f, top}, {0.0f, kChipCentre.y},
                                       {{0.0f, withAlpha(pal::white, kChipGloss)},
                                        {1.0f, withAlpha(pal::white, 0.0f)}}));
}

// Painted from the back forwards: the shadow goes under the body, the inner disc under its ring
// and emblem, and the emblem's grown, darker copy under the emblem itself. The gloss comes last so
// that it lightens everything in the upper half.
void drawChipOn(Canvas& canvas, const ChipLook& look, const Shape& emblem) {
  Shape chip = Shape::disc(kChipCentre, kChipRadius);
  canvas.shadow(chip, kChipShadowDrop, kChipShadowBlur, pal::shadow);
  canvas.fill(chip,
              Paint::linear(
                  {0.0f, kChipCentre.y - kChipRadius}, {0.0f, kChipCentre.y + kChipRadius},
                  {{0.0f, lighter(look.body, kChipLight)}, {1.0f, darker(look.body, kChipShade)}}));
  drawInsets(canvas, chip, look.insets);
  Shape inner = Shape::disc(kChipCentre, kInnerRadius);
  canvas.fill(inner, darker(look.body, kInnerShade));
  canvas.fill(inner.outline(kInnerRing), withAlpha(look.insets, kInnerRingAlpha));
  canvas.fill(emblem.grown(kEmblemEdge), darker(look.body, kEmblemEdgeShade));
  canvas.fill(emblem, look.emblem);
  canvas.fill(chip.grown(-kChipEdge / 2).outline(kChipEdge), darker(look.body, kChipEdgeShade));
  drawGloss(canvas, chip);
}

engine::Picture drawChip(const ChipLook& look, const Shape& emblem) {
  // Look and emblem are captured by value, so the drawing does not need the arguments to outlive
  // this call.
  return drawnWhenAsked(look.name, {kChipSize, kChipSize},
                        [look, emblem](Canvas& canvas) { drawChipOn(canvas, look, emblem); });
}

// --- The round marker: a gold button with a play mark pointing at the round's row ----------

constexpr int kMarkerSize = 64;
constexpr float kMarkerRadius = 27.0f;
constexpr float kMarkerRise = 1.0f;  // above the middle, leaving room for the shadow
constexpr Point kMarkerShadowDrop{0.0f, 2.0f};
constexpr float kMarkerShadowBlur = 4.0f;
constexpr float kMarkerEdge = 2.0f;
constexpr float kMarkerEdgeShade = 0.2f;
constexpr float kPlayMarkRound = 1.5f;
// The play mark's corners, from the marker's middle.
const std::vector<Point> kPlayMark{{-8.0f, -13.0f}, {13.0f, -1.0f}, {-8.0f, 11.0f}};

void drawRoundMarkerOn(Canvas& canvas) {
  const float middle = float(kMarkerSize) / 2;
  Shape disc = Shape::disc({middle, middle - kMarkerRise}, kMarkerRadius);
  canvas.shadow(disc, kMarkerShadowDrop, kMarkerShadowBlur, pal::shadow);
  canvas.fill(disc, Paint::linear({0.0f, middle - kMarkerRadius}, {0.0f, middle + kMarkerRadius},
                                  {{0.0f, pal::goldLight}, {1.0f, pal::goldDark}}));
  canvas.fill(disc.grown(-kMarkerEdge / 2).outline(kMarkerEdge),
              darker(pal::goldDark, kMarkerEdgeShade));
  // Offsets count from the picture's middle at 32, while the disc's centre sits at y 31. The
  // mark's heights allow for that: -13 and 11 lie evenly about the tip's -1, which lands on 31. A
  // change to kMarkerRise needs the same shift in kPlayMark.
  std::vector<Point> mark;
  for (Point p : kPlayMark) mark.push_back({middle + p.x, middle + p.y});
  canvas.fill(Shape::polygon(mark).grown(kPlayMarkRound), pal::woodDark);
}

engine::Picture drawRoundMarker() {
  return drawnWhenAsked("RoundMarker", {kMarkerSize, kMarkerSize}, drawRoundMarkerOn);
}

const TablePictures& shared() {
  static const TablePictures pictures = drawTablePictures();
  return pictures;
}

}  // namespace

TablePictures drawTablePictures() {
  // The order must match the fields of TablePictures: all four have the same type, so swapped
  // entries would still compile.
  return {drawTable(),
          drawChip(kChipLook, Shape::star(kChipCentre, kStarOuter, kStarInner, kStarTips)),
          drawChip(kPowerChipLook, Shape::polygon(kBoltCorners)), drawRoundMarker()};
}

const engine::Picture& tablePicture() { return shared().table; }
const engine::Picture& chipIcon() { return shared().chip; }
const engine::Picture& powerChipIcon() { return shared().powerChip; }
const engine::Picture& roundMarker() { return shared().roundMarker; }

}  // namespace art
