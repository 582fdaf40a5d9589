/*
 * Gathers both sets of die faces, the cup and two plain white shapes into one DicePictures. The
 * first call to any accessor builds it through shared(), and later calls return references into
 * that same static object. drawDicePictures itself keeps nothing and builds a new set each time.
 */
#include "art/dice_pictures.h"

#include "art/cup_pictures.h"
#include "art/die_faces.h"
#include "art/palette.h"
#include "art/raster.h"

namespace art {

namespace {

namespace pal = palette;

constexpr int kShapeSize = 64;

// --- Plain shapes ---------------------------------------------------------------------------

engine::Picture drawSquare() {
  return drawnWhenAsked("Square", {kShapeSize, kShapeSize}, [](Canvas& canvas) {
    const float side = float(kShapeSize);
    canvas.fill(Shape::rectangle({0.0f, 0.0f, side, side}), pal::white);
  });
}

engine::Picture drawDisc() {
  return drawnWhenAsked("Disc", {kShapeSize, kShapeSize}, [](Canvas& canvas) {
    const float half = float(kShapeSize) / 2;
    // A radius of 32 in a 64 square makes the disc touch all four sides.
    canvas.fill(Shape::disc({half, half}, half), pal::white);
  });
}

const DicePictures& shared() {
  static const DicePictures pictures = drawDicePictures();
  return pictures;
}

}  // namespace

DicePictures drawDicePictures() {
  // Filled by position: thrown faces must come before board faces, as in the struct.
  return {drawDieFaces(DieSet::Thrown), drawDieFaces(DieSet::Board), drawCupPicture(), drawSquare(),
          drawDisc()};
}

const std::vector<engine::Picture>& rolledDieFaces() { return shared().rolledFaces; }
const std::vector<engine::Picture>& boardDieFaces() { return shared().boardFaces; }
const engine::Picture& cupPicture() { return shared().cup; }
const engine::Picture& plainSquare() { return shared().square; }
const engine::Picture& plainDisc() { return shared().disc; }

}  // namespace art
