#include "art/dice_pictures.h"

#include <array>
#include <string>

#include "art/cup_pictures.h"
#include "art/palette.h"
#include "art/raster.h"

namespace art {

namespace {

using engine::Color;
using palette::darker;
using palette::lighter;
using palette::withAlpha;
namespace pal = palette;

constexpr int kRolledDieSize = 128;
constexpr int kBoardDieSize = 96;
constexpr int kShapeSize = 64;

// In units of the picture's side. A die face fills most of its picture; the rest, more of it
// below, holds the shadow.
constexpr Box kFaceBox{0.05f, 0.03f, 0.95f, 0.93f};
constexpr float kFaceCentreX = (kFaceBox.left + kFaceBox.right) / 2;
constexpr float kFaceCentreY = (kFaceBox.top + kFaceBox.bottom) / 2;
constexpr float kFaceSide = kFaceBox.right - kFaceBox.left;
// Fractions of the face's side.
constexpr float kCornerRadius = 0.2f;
constexpr float kBevel = 0.05f;
constexpr float kPipSpacing = 0.26f;
constexpr float kPipRadius = 0.092f;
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

// How a set of dice looks: thrown dice are white and cast a long shadow; dice set aside on a
// board row are warmer, lie flat and wear a gold rim so the two never mix up.
struct DieLook {
  const char* set;
  int size;
  Color top;
  Color side;
  Color pip;
  float shadowDrop;
  float shadowBlur;
  bool rim;
};

constexpr DieLook kRolledLook{"Die",       kRolledDieSize, pal::ivoryLight, pal::ivoryShade,
                              pal::pipInk, 0.035f,         0.07f,           false};
constexpr DieLook kBoardLook{"BoardDie",     kBoardDieSize, pal::ivory, pal::ivoryShade,
                             pal::pipMaroon, 0.015f,        0.035f,     true};

constexpr float kRimWidth = 0.035f;
constexpr float kTopLight = 0.18f;  // how much lighter the face's top-left is than its colour
constexpr float kBevelShiftX = 0.3f;
constexpr float kBevelShiftY = 0.4f;
// A pip's hollow: its lit lower rim, its shaded wall, and the hollow itself, lightest low right.
constexpr float kRimLight = 0.9f;
constexpr float kHollowRise = 0.3f;
constexpr float kHollowShade = 0.25f;
constexpr float kHollowShare = 0.94f;
constexpr float kHollowShiftX = 0.3f;
constexpr float kHollowShiftY = 0.4f;
constexpr float kHollowReach = 1.3f;
constexpr float kHollowLight = 0.22f;

// Dice are drawn in units of their picture's side, so both sets share one layout.
void drawBody(Canvas& canvas, const DieLook& look) {
  Shape body = Shape::roundedBox(kFaceBox, kFaceSide * kCornerRadius);
  canvas.shadow(body, {0.0f, look.shadowDrop}, look.shadowBlur, pal::shadow);
  // Light falls from the top left: the body darkens towards the far corner.
  Point lit{kFaceBox.left, kFaceBox.top};
  Point shaded{kFaceBox.right, kFaceBox.bottom};
  canvas.fill(
      body, Paint::linear(lit, shaded, {{0.0f, lighter(look.side, kTopLight)}, {1.0f, look.side}}));
  // The top face, a little smaller and towards the light, leaves the rounded edge showing.
  const float bevel = kFaceSide * kBevel;
  Shape top = body.grown(-bevel).moved({-bevel * kBevelShiftX, -bevel * kBevelShiftY});
  canvas.fillSoft(
      top, Paint::linear(lit, shaded, {{0.0f, lighter(look.top, kTopLight)}, {1.0f, look.top}}),
      bevel);
  if (look.rim) {
    canvas.fill(body.grown(-kRimWidth / 2).outline(kRimWidth),
                Paint::linear(lit, shaded, {{0.0f, pal::goldLight}, {1.0f, pal::goldDark}}));
  }
}

// A pip pressed into the face: light catches its lower rim, the hollow is darkest at the top.
void drawPip(Canvas& canvas, const DieLook& look, Point centre) {
  const float radius = kFaceSide * kPipRadius;
  const float rim = kFaceSide * kPipRim;
  canvas.fill(Shape::disc({centre.x, centre.y + rim}, radius), withAlpha(pal::white, kRimLight));
  canvas.fill(Shape::disc({centre.x, centre.y - rim * kHollowRise}, radius),
              darker(look.side, kHollowShade));
  Point deepest{centre.x + radius * kHollowShiftX, centre.y + radius * kHollowShiftY};
  canvas.fill(Shape::disc(centre, radius * kHollowShare),
              Paint::radial(deepest, radius * kHollowReach,
                            {{0.0f, lighter(look.pip, kHollowLight)}, {1.0f, look.pip}}));
}

// The six faces share one body; only the pips differ.
std::vector<engine::Picture> dieFaces(const DieLook& look) {
  Canvas body(look.size, look.size, float(look.size));
  drawBody(body, look);
  std::vector<engine::Picture> faces;
  for (int face = 0; face < int(kPipLayouts.size()); ++face) {
    Canvas canvas = body;
    for (PipSpot spot : pipSpots(face)) drawPip(canvas, look, {spot.x, spot.y});
    faces.push_back(canvas.finish(look.set + std::to_string(face + 1)));
  }
  return faces;
}

// --- Plain shapes ---------------------------------------------------------------------------

engine::Picture drawSquare() {
  Canvas canvas(kShapeSize, kShapeSize);
  const float side = float(kShapeSize);
  canvas.fill(Shape::rectangle({0.0f, 0.0f, side, side}), pal::white);
  return canvas.finish("Square");
}

engine::Picture drawDisc() {
  Canvas canvas(kShapeSize, kShapeSize);
  const float half = float(kShapeSize) / 2;
  canvas.fill(Shape::disc({half, half}, half), pal::white);
  return canvas.finish("Disc");
}

const DicePictures& shared() {
  static const DicePictures pictures = drawDicePictures();
  return pictures;
}

}  // namespace

std::vector<PipSpot> pipSpots(int face) {
  std::vector<PipSpot> spots;
  for (const Pip& p : kPipLayouts[std::size_t(face)]) {
    spots.push_back({kFaceCentreX + kFaceSide * kPipSpacing * float(p.column - 1),
                     kFaceCentreY + kFaceSide * kPipSpacing * float(p.row - 1)});
  }
  return spots;
}

DicePictures drawDicePictures() {
  return {dieFaces(kRolledLook), dieFaces(kBoardLook), drawCupPicture(), drawSquare(), drawDisc()};
}

const std::vector<engine::Picture>& rolledDieFaces() { return shared().rolledFaces; }
const std::vector<engine::Picture>& boardDieFaces() { return shared().boardFaces; }
const engine::Picture& cupPicture() { return shared().cup; }
const engine::Picture& plainSquare() { return shared().square; }
const engine::Picture& plainDisc() { return shared().disc; }

}  // namespace art
