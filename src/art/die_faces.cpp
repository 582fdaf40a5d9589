#include "art/die_faces.h"

#include <array>
#include <string>

#include "art/dice_pictures.h"
#include "art/palette.h"
#include "art/raster.h"

// A die seen from above, lit from the top left: a rounded ivory cube whose top face sits a
// little towards the light, leaving its rounded edge showing low and right, with a soft shadow
// on the felt. Thrown dice are tinted by the match, which multiplies every pixel by a colour,
// so their light comes from lighter and darker ivory alone and their pips are dark enough to
// stay dark in any tint. Everything is laid out in units of the picture's side, so both sets
// share one layout and stay readable down to thirty pixels.
namespace art {

namespace {

using engine::Color;
using palette::darker;
using palette::lighter;
using palette::withAlpha;
namespace pal = palette;

constexpr int kThrownDieSize = 128;
constexpr int kBoardDieSize = 96;

// The face fills most of its picture; the rest, more of it below, holds the shadow.
constexpr Box kFaceBox{0.05f, 0.03f, 0.95f, 0.93f};
constexpr float kFaceCentreX = (kFaceBox.left + kFaceBox.right) / 2;
constexpr float kFaceCentreY = (kFaceBox.top + kFaceBox.bottom) / 2;
constexpr float kFaceSide = kFaceBox.right - kFaceBox.left;
// Fractions of the face's side.
constexpr float kCornerRadius = 0.2f;
constexpr float kBevel = 0.06f;
constexpr float kPipSpacing = 0.26f;
constexpr float kPipRadius = 0.1f;
constexpr float kLonePipGrowth = 1.25f;  // a face of one carries a larger pip, as real dice do
constexpr float kPipRim = 0.018f;

// Pips on a 3 x 3 grid, column and row 0..2, for one to six pips.
struct Pip {
  int column;
  int row;
};
const std::array<std::vector<Pip>, 6> kPipLayouts{{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
}};

// Thrown dice are white and cast a longer shadow; dice set aside on a board row are warmer, lie
// flat, have red pips and wear a gold rim, so the two never mix up.
struct DieLook {
  const char* set;
  int size;
  Color top;
  Color side;
  Color pip;
  Point shadowDrop;
  float shadowBlur;
  bool rim;
};

constexpr DieLook kThrownLook{.set = "Die",
                              .size = kThrownDieSize,
                              .top = pal::mix(pal::ivoryLight, pal::ivory, 0.5f),
                              .side = pal::ivoryShade,
                              .pip = pal::pipInk,
                              .shadowDrop = {0.012f, 0.035f},
                              .shadowBlur = 0.07f,
                              .rim = false};
constexpr DieLook kBoardLook{.set = "BoardDie",
                             .size = kBoardDieSize,
                             .top = pal::ivory,
                             .side = pal::ivoryShade,
                             .pip = pal::pipMaroon,
                             .shadowDrop = {0.0f, 0.015f},
                             .shadowBlur = 0.035f,
                             .rim = true};

// --- The body -------------------------------------------------------------------------------

// Where the light comes from and where it goes, across the face.
constexpr Point kLit{kFaceBox.left, kFaceBox.top};
constexpr Point kShaded{kFaceBox.right, kFaceBox.bottom};

// The die touches the felt along its lower edge: a tight dark shadow there under the broad soft
// one.
constexpr Point kContactDrop{0.0f, 0.008f};
constexpr float kContactBlur = 0.02f;
constexpr float kContactAlpha = 0.35f;

void drawShadow(Canvas& canvas, const DieLook& look, const Shape& body) {
  canvas.shadow(body, look.shadowDrop, look.shadowBlur, pal::shadow);
  canvas.shadow(body, kContactDrop, kContactBlur, withAlpha(pal::shadow, kContactAlpha));
}

// The rounded edge: lit on the light's side, in shade on the far one, and a soft darker line
// all round that keeps the die apart from felt of its own brightness.
constexpr float kEdgeLight = 0.35f;
constexpr float kEdgeShade = 0.1f;
constexpr float kContour = 0.02f;
constexpr float kContourShade = 0.45f;
constexpr float kContourAlpha = 0.7f;

void drawEdge(Canvas& canvas, const DieLook& look, const Shape& body) {
  canvas.fill(body, Paint::linear(kLit, kShaded,
                                  {{0.0f, lighter(look.side, kEdgeLight)},
                                   {1.0f, darker(look.side, kEdgeShade)}}));
  canvas.fillSoft(body.grown(-kContour / 2).outline(kContour),
                  withAlpha(darker(look.side, kContourShade), kContourAlpha), kContour);
}

// The top face swells gently: near white a little towards the light, its own ivory further
// out, a touch darker where it turns into the edge, with a soft gleam along its lit top.
constexpr float kTopShiftX = 0.3f;  // of the bevel
constexpr float kTopShiftY = 0.4f;
constexpr Point kSwellCentre{0.4f, 0.36f};
constexpr float kSwellReach = 0.62f;
constexpr float kSwellLight = 0.6f;
constexpr float kSwellMiddle = 0.5f;
constexpr float kSwellShade = 0.06f;
constexpr Point kGleamCentre{0.36f, 0.16f};
constexpr float kGleamRadiusX = 0.2f;
constexpr float kGleamRadiusY = 0.045f;
constexpr float kGleamSoftness = 0.08f;
constexpr float kGleamAlpha = 0.5f;

void drawTop(Canvas& canvas, const DieLook& look, const Shape& body) {
  const float bevel = kFaceSide * kBevel;
  Shape top = body.grown(-bevel).moved({-bevel * kTopShiftX, -bevel * kTopShiftY});
  canvas.fillSoft(top,
                  Paint::radial(kSwellCentre, kSwellReach,
                                {{0.0f, lighter(look.top, kSwellLight)},
                                 {kSwellMiddle, look.top},
                                 {1.0f, darker(look.top, kSwellShade)}}),
                  bevel);
  canvas.fillSoft(Shape::ellipse(kGleamCentre, kGleamRadiusX, kGleamRadiusY).within(top),
                  withAlpha(pal::white, kGleamAlpha), kGleamSoftness);
}

constexpr float kRimWidth = 0.035f;

void drawBody(Canvas& canvas, const DieLook& look) {
  Shape body = Shape::roundedBox(kFaceBox, kFaceSide * kCornerRadius);
  drawShadow(canvas, look, body);
  drawEdge(canvas, look, body);
  drawTop(canvas, look, body);
  if (look.rim) {
    canvas.fill(body.grown(-kRimWidth / 2).outline(kRimWidth),
                Paint::linear(kLit, kShaded, {{0.0f, pal::goldLight}, {1.0f, pal::goldDark}}));
  }
}

// --- The pips -------------------------------------------------------------------------------

// A pip pressed into the face: light catches its lower rim, its upper wall is in shade, and the
// hollow is darkest at the top, lightest low right.
constexpr float kRimLight = 0.9f;
constexpr float kWallRise = 0.3f;
constexpr float kWallShade = 0.25f;
constexpr float kHollowShare = 0.94f;
constexpr float kHollowShiftX = 0.3f;
constexpr float kHollowShiftY = 0.4f;
constexpr float kHollowReach = 1.1f;
constexpr float kHollowLight = 0.12f;

void drawPip(Canvas& canvas, const DieLook& look, Point centre, float radius) {
  const float rim = kFaceSide * kPipRim;
  canvas.fill(Shape::disc({centre.x, centre.y + rim}, radius), withAlpha(pal::white, kRimLight));
  canvas.fill(Shape::disc({centre.x, centre.y - rim * kWallRise}, radius),
              darker(look.side, kWallShade));
  Point deepest{centre.x + radius * kHollowShiftX, centre.y + radius * kHollowShiftY};
  canvas.fill(Shape::disc(centre, radius * kHollowShare),
              Paint::radial(deepest, radius * kHollowReach,
                            {{0.0f, lighter(look.pip, kHollowLight)}, {1.0f, look.pip}}));
}

float pipRadius(int face) {
  return kFaceSide * kPipRadius * (kPipLayouts[std::size_t(face)].size() == 1 ? kLonePipGrowth : 1);
}

const DieLook& lookOf(DieSet set) { return set == DieSet::Thrown ? kThrownLook : kBoardLook; }

}  // namespace

std::vector<PipSpot> pipSpots(int face) {
  std::vector<PipSpot> spots;
  for (const Pip& p : kPipLayouts[std::size_t(face)]) {
    spots.push_back({kFaceCentreX + kFaceSide * kPipSpacing * float(p.column - 1),
                     kFaceCentreY + kFaceSide * kPipSpacing * float(p.row - 1)});
  }
  return spots;
}

// The six faces share one body; only the pips differ.
std::vector<engine::Picture> drawDieFaces(DieSet set) {
  const DieLook& look = lookOf(set);
  std::vector<engine::Picture> faces;
  for (int face = 0; face < int(kPipLayouts.size()); ++face) {
    faces.push_back(drawnWhenAsked(look.set + std::to_string(face + 1),
                                   {look.size, look.size, float(look.size)},
                                   [&look, face](Canvas& canvas) {
                                     drawBody(canvas, look);
                                     for (PipSpot spot : pipSpots(face)) {
                                       drawPip(canvas, look, {spot.x, spot.y}, pipRadius(face));
                                     }
                                   }));
  }
  return faces;
}

}  // namespace art
