#include "art/hand_pictures.h"

#include <array>

#include "art/palette.h"
#include "art/raster.h"

// A white glove reads over everything the hand passes: dark green felt, ivory dice and orange or
// green buttons, where a skin tone would sink into the ivory and the orange. A dark ink outline
// keeps it apart from the dice. The light comes from the top left, as on the dice, so the
// glove's shadow falls low and to the right.
namespace art {

namespace {

using palette::darker;
using palette::withAlpha;
namespace pal = palette;

constexpr int kHandWidth = 160;
constexpr int kHandHeight = 200;
constexpr float kMiddle = float(kHandWidth) * kHandFingertip.x;
constexpr float kPressY = float(kHandHeight) * kHandFingertip.y;

// The press point sits this far inside the tip, where the finger is solid, not on its edge.
constexpr float kTipInset = 4.0f;
constexpr float kFingerHalfWidth = 16.0f;
constexpr float kFingerTop = kPressY - kTipInset + kFingerHalfWidth;
constexpr float kFingerBase = 90.0f;

constexpr Box kBackOfHand{50.0f, 80.0f, 142.0f, 162.0f};
constexpr float kBackOfHandRound = 26.0f;

// A cartoon glove has two curled fingers beside the pointing one; from the back they show only
// their knuckles, the outer one lower and smaller.
struct Knuckle {
  Point centre;
  float radius;
};
constexpr std::array<Knuckle, 2> kKnuckles{{
    {{108.0f, 84.0f}, 14.5f},
    {{131.0f, 95.0f}, 12.0f},
}};

constexpr Point kThumbBase{70.0f, 132.0f};
constexpr Point kThumbTip{30.0f, 112.0f};
constexpr float kThumbHalfWidth = 12.5f;

// The cuff flares a little towards the wrist's end, with a rolled hem.
constexpr float kCuffTop = 154.0f;
constexpr float kCuffBottom = 182.0f;
constexpr float kCuffTopHalf = 38.0f;
constexpr float kCuffBottomHalf = 41.0f;
constexpr float kCuffRound = 7.0f;
constexpr float kCuffCentreX = 96.0f;
constexpr float kHemY = 162.0f;

// Three stitched seams down the back, as cartoon gloves wear them.
constexpr std::array<float, 3> kSeamX{84.0f, 98.0f, 112.0f};
constexpr float kSeamTop = 112.0f;
constexpr float kSeamBottom = 142.0f;
constexpr float kSeamSpread = 0.12f;  // the seams fan out a little towards the knuckles
constexpr float kSeamHalfWidth = 1.5f;

constexpr float kInkWidth = 2.5f;
constexpr float kInkAlpha = 0.9f;
constexpr float kLineHalfWidth = 1.3f;
constexpr float kLineShade = 0.25f;
constexpr float kGleamHalfWidth = 3.0f;
constexpr float kGleamAlpha = 0.7f;
constexpr float kGleamBlur = 6.0f;
constexpr float kGleamX = -6.0f;
constexpr Point kShadowDrop{5.0f, 6.0f};
constexpr float kShadowBlur = 7.0f;

constexpr engine::Color kInk = withAlpha(pal::textDark, kInkAlpha);
constexpr engine::Color kLine = darker(pal::ivoryShade, kLineShade);

Paint gloveLight() {
  return Paint::linear({kBackOfHand.left, kPressY}, {kBackOfHand.right, kCuffBottom},
                       {{0.0f, pal::ivoryLight}, {0.55f, pal::ivory}, {1.0f, pal::ivoryShade}});
}

Shape indexFinger() {
  return Shape::segment({kMiddle, kFingerTop}, {kMiddle, kFingerBase}, kFingerHalfWidth);
}

// The finger, the back of the hand and the knuckles: one piece of glove, outlined as one.
Shape handPiece() {
  Shape piece = Shape::roundedBox(kBackOfHand, kBackOfHandRound).joined(indexFinger());
  for (const Knuckle& k : kKnuckles) piece = piece.joined(Shape::disc(k.centre, k.radius));
  return piece;
}

Shape thumb() { return Shape::segment(kThumbBase, kThumbTip, kThumbHalfWidth); }

Shape cuff() {
  const float r = kCuffRound;
  const float x = kCuffCentreX;
  return Shape::polygon({{x - kCuffTopHalf + r, kCuffTop + r},
                         {x + kCuffTopHalf - r, kCuffTop + r},
                         {x + kCuffBottomHalf - r, kCuffBottom - r},
                         {x - kCuffBottomHalf + r, kCuffBottom - r}})
      .grown(r);
}

// Inked, then filled: each piece drawn over the one behind keeps a line between them.
void drawGlovePiece(Canvas& canvas, const Shape& piece) {
  canvas.fill(piece.grown(kInkWidth), kInk);
  canvas.fill(piece, gloveLight());
}

// Light runs down the finger's lit side, so it reads round.
void drawFingerGleam(Canvas& canvas) {
  const float x = kMiddle + kGleamX;
  canvas.fillSoft(
      Shape::segment({x, kFingerTop}, {x, kFingerBase}, kGleamHalfWidth).within(indexFinger()),
      withAlpha(pal::white, kGleamAlpha), kGleamBlur);
}

// Each finger lies over the next one out, and a crease follows its edge where they overlap.
void drawCreases(Canvas& canvas) {
  Shape front = indexFinger();
  for (const Knuckle& k : kKnuckles) {
    Shape behind = Shape::disc(k.centre, k.radius);
    canvas.fill(front.outline(2 * kLineHalfWidth).within(behind), kLine);
    front = behind;
  }
}

void drawSeams(Canvas& canvas) {
  for (float x : kSeamX) {
    float fan = (x - kSeamX[1]) * kSeamSpread;
    canvas.fill(Shape::segment({x + fan, kSeamTop}, {x, kSeamBottom}, kSeamHalfWidth), kLine);
  }
}

void drawCuff(Canvas& canvas) {
  Shape band = cuff();
  drawGlovePiece(canvas, band);
  canvas.fill(Shape::segment({kCuffCentreX - kCuffTopHalf, kHemY},
                             {kCuffCentreX + kCuffTopHalf, kHemY}, kLineHalfWidth)
                  .within(band),
              kLine);
}

}  // namespace

engine::Picture drawPointerHandPicture() {
  return drawnWhenAsked("PointerHand", {kHandWidth, kHandHeight}, [](Canvas& canvas) {
    Shape piece = handPiece();
    canvas.shadow(piece.joined(thumb()).joined(cuff()).grown(kInkWidth), kShadowDrop, kShadowBlur,
                  pal::shadow);
    drawGlovePiece(canvas, thumb());
    drawGlovePiece(canvas, piece);
    drawFingerGleam(canvas);
    drawCreases(canvas);
    drawSeams(canvas);
    drawCuff(canvas);
  });
}

const engine::Picture& pointerHandPicture() {
  static const engine::Picture picture = drawPointerHandPicture();
  return picture;
}

}  // namespace art
