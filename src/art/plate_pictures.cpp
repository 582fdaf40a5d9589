/*
 * Draws a plate as layers on a canvas: lip, face gradient, gloss, inner line and border, each
 * covering part of what lies beneath, so their order matters. Lengths stay in the look's units,
 * and the canvas scale turns them into pixels. The drawing is handed on to run when the pixels are
 * asked for.
 */
#include "art/plate_pictures.h"

#include <cmath>
#include <utility>

#include "art/palette.h"
#include "art/raster.h"

namespace art {

namespace {

constexpr float kInnerLineWidth = 1.5f;
constexpr float kInnerLineInset = 3.0f;  // border widths in from the edge
constexpr float kGlossReach = 0.55f;     // of the height, from the top

// Only over the part it reaches, as the plates are among the larger pictures.
void drawGloss(Canvas& canvas, const Shape& face, Box box, float strength) {
  Point top{0.0f, box.top};
  Point end{0.0f, box.top + (box.bottom - box.top) * kGlossReach};
  Shape lit = face.within(Shape::rectangle({box.left, box.top, box.right, end.y}));
  canvas.fill(lit, Paint::linear(top, end,
                                 {{0.0f, palette::withAlpha(palette::white, strength)},
                                  {1.0f, palette::withAlpha(palette::white, 0.0f)}}));
}

void drawPlate(Canvas& canvas, PictureSize size, const PlateLook& look) {
  const Box whole{0.0f, 0.0f, float(size.width), float(size.height)};
  Shape outer = Shape::roundedBox(whole, look.radius);
  Box faceBox = whole;
  if (look.lipDepth > 0.0f) {
    // The lip shows below the face; above that the face covers it.
    faceBox.bottom -= look.lipDepth;
    // Starts one radius above the face's lower edge, where its corners begin to curve, so the lip
    // also fills the gaps beside them.
    Box lipBox{whole.left, faceBox.bottom - look.radius, whole.right, whole.bottom};
    canvas.fill(outer.within(Shape::rectangle(lipBox)), look.lip);
  }
  Shape face = Shape::roundedBox(faceBox, look.radius);
  canvas.fill(face, Paint::linear({0.0f, faceBox.top}, {0.0f, faceBox.bottom},
                                  {{0.0f, look.top}, {1.0f, look.bottom}}));
  if (look.gloss > 0.0f) drawGloss(canvas, face.grown(-look.borderWidth), faceBox, look.gloss);
  if (look.innerLine.a > 0.0f) {
    float inset = look.borderWidth * kInnerLineInset;
    canvas.fill(outer.grown(-inset).outline(kInnerLineWidth), look.innerLine);
  }
  if (look.borderWidth > 0.0f) {
    // An outline straddles its edge, so shrinking by half the width first keeps the band on the
    // plate: 2.5 wide, it runs from the edge to 2.5 inside.
    canvas.fill(outer.grown(-look.borderWidth / 2).outline(look.borderWidth), look.border);
  }
}

}  // namespace

engine::Picture platePicture(std::string name, PictureSize size, const PlateLook& look,
                             float scale) {
  const CanvasSize pixels{int(std::lround(float(size.width) * scale)),
                          int(std::lround(float(size.height) * scale)), scale};
  // Size and look are captured by value, as the drawing may run after the caller's look is gone.
  return drawnWhenAsked(std::move(name), pixels,
                        [size, look](Canvas& canvas) { drawPlate(canvas, size, look); });
}

}  // namespace art
