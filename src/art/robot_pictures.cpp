// The computer player's portraits.
#include <array>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/portrait_pictures.h"

// The computer's faces: friendly tin heads with a glowing visor, each in its own metal and
// with its own eyes.
namespace art {

namespace {

using engine::Color;
using palette::darker;
using palette::hex;
using palette::lighter;
using palette::withAlpha;
namespace pal = palette;

// In the portrait's pixels.
constexpr float kMiddle = float(kPortraitSize) / 2;
// The boxes here are centred on x = 80 in plain numbers, while the antenna, eyes, bolts and grille
// are placed from kMiddle, so the two agree only while kPortraitSize is 160.
constexpr Box kHead{44.0f, 40.0f, 116.0f, 114.0f};
constexpr float kHeadRound = 18.0f;
constexpr float kHeadLight = 0.3f;
constexpr float kHeadShade = 0.15f;
constexpr float kHeadEdge = 2.0f;
constexpr float kEarWidth = 8.0f;
constexpr float kEarTop = 64.0f;
constexpr float kEarBottom = 92.0f;
constexpr float kEarRound = 3.0f;
constexpr float kAntennaTop = 24.0f;
constexpr float kAntennaHalfWidth = 2.5f;
constexpr Point kAntennaBall{kMiddle, 22.0f};
constexpr float kAntennaBallRadius = 7.0f;
// An offset from the ball's centre, not a position: it puts the glint up and to the left.
constexpr Point kAntennaGlint{-2.0f, -2.0f};
constexpr float kAntennaGlintRadius = 2.5f;
constexpr float kGlintLight = 0.8f;

constexpr Box kVisor{53.0f, 56.0f, 107.0f, 90.0f};
constexpr float kVisorRound = 12.0f;
constexpr Color kVisorDark = hex(0x1B2233FF);
// Halfway down the visor: (56 + 90) / 2 = 73.
constexpr float kEyeY = 73.0f;
constexpr float kEyeApart = 13.0f;
constexpr float kEyeRadius = 7.0f;
constexpr float kSquareEyeHalf = 6.5f;
constexpr float kSquareEyeRound = 2.0f;
constexpr float kHappyEyeDrop = 4.0f;  // a smiling eye is the top of a ring set lower
constexpr float kHappyEyeWidth = 3.5f;
constexpr float kHappyEyeCut = 3.0f;
constexpr float kBarHalfLength = 18.0f;
constexpr float kBarHalfWidth = 5.0f;
constexpr float kEyeHalo = 3.0f;
constexpr float kEyeHaloAlpha = 0.25f;

// The mouth grille, with a bolt at each side.
constexpr int kGrilleBars = 4;
constexpr float kGrilleStep = 7.0f;
constexpr float kGrilleTop = 98.0f;
constexpr float kGrilleBottom = 106.0f;
constexpr float kGrilleHalfWidth = 1.6f;
constexpr float kBoltApart = 28.0f;
constexpr float kBoltY = 104.0f;
constexpr float kBoltRadius = 2.2f;

constexpr Box kNeck{72.0f, 112.0f, 88.0f, 126.0f};
constexpr float kNeckRound = 3.0f;
constexpr Box kBody{36.0f, 124.0f, 124.0f, 190.0f};
constexpr float kBodyRound = 20.0f;
constexpr Point kChestLight{kMiddle, 142.0f};
constexpr float kChestLightRadius = 7.0f;

// Shades of the metal for the parts further back.
constexpr float kBodyLight = 0.1f;
// Also used for the antenna's stalk and the head's edge, so changing it alters more than the body.
constexpr float kBodyShade = 0.35f;
constexpr float kPartShade = 0.3f;
constexpr float kDeepShade = 0.4f;

// -1 is left and 1 is right: offsets from the middle are multiplied by it to mirror a part.
constexpr std::array<float, 2> kSides{-1.0f, 1.0f};

// The first three are drawn as a pair, one eye on each side; Bar is a single shape across both
// places.
enum class Eyes { Round, Square, Happy, Bar };

// The glow colours the eyes, the chest light and the antenna's ball alike; the metal is shaded for
// the other parts, apart from the dark visor and the white glint.
struct RobotLook {
  Color background;
  Color metal;
  Color glow;
  Eyes eyes;
};

void drawBody(PortraitSketch& s, const RobotLook& look) {
  // The gradient ends at the portrait's bottom edge, not at the box's, so the full shade is
  // reached within the picture.
  s.fill(Shape::roundedBox(kBody, kBodyRound),
         Paint::linear(
             {0.0f, kBody.top}, {0.0f, float(kPortraitSize)},
             {{0.0f, darker(look.metal, kBodyLight)}, {1.0f, darker(look.metal, kBodyShade)}}));
  s.fill(Shape::disc(kChestLight, kChestLightRadius), look.glow);
  // The neck runs from 112 to 126, overlapping the body's top at 124 and the head's bottom at 114,
  // so no gap shows at either joint.
  s.fill(Shape::roundedBox(kNeck, kNeckRound), darker(look.metal, kDeepShade));
}

void drawAntennaAndEars(PortraitSketch& s, const RobotLook& look) {
  s.fill(Shape::segment({kMiddle, kHead.top}, {kMiddle, kAntennaTop}, kAntennaHalfWidth),
         darker(look.metal, kBodyShade));
  s.fill(Shape::disc(kAntennaBall, kAntennaBallRadius), look.glow);
  s.fill(Shape::disc({kAntennaBall.x + kAntennaGlint.x, kAntennaBall.y + kAntennaGlint.y},
                     kAntennaGlintRadius),
         withAlpha(pal::white, kGlintLight));
  for (float side : kSides) {
    // Ears sit flush against the head's sides: the left spans 36 to 44, the right 116 to 124.
    float x = side < 0.0f ? kHead.left - kEarWidth : kHead.right;
    s.fill(Shape::roundedBox({x, kEarTop, x + kEarWidth, kEarBottom}, kEarRound),
           darker(look.metal, kPartShade));
  }
}

void drawHead(PortraitSketch& s, const RobotLook& look) {
  Shape head = Shape::roundedBox(kHead, kHeadRound);
  s.fill(head, Paint::linear({kHead.left, kHead.top}, {kHead.right, kHead.bottom},
                             {{0.0f, lighter(look.metal, kHeadLight)},
                              {1.0f, darker(look.metal, kHeadShade)}}));
  // Shrunk by half the edge's width first, so that a line centred on the outline stays inside the
  // head.
  s.fill(head.grown(-kHeadEdge / 2).outline(kHeadEdge), darker(look.metal, kBodyShade));
  s.fill(Shape::roundedBox(kVisor, kVisorRound), kVisorDark);
  for (float side : kSides) {
    s.fill(Shape::disc({kMiddle + side * kBoltApart, kBoltY}, kBoltRadius),
           darker(look.metal, kDeepShade));
  }
  // Centres the row on the middle: four bars 7 apart span 21, so they stand at -10.5, -3.5, 3.5
  // and 10.5 from it.
  const float firstBar = kMiddle - kGrilleStep * float(kGrilleBars - 1) / 2;
  for (int i = 0; i < kGrilleBars; ++i) {
    float x = firstBar + kGrilleStep * float(i);
    s.fill(Shape::segment({x, kGrilleTop}, {x, kGrilleBottom}, kGrilleHalfWidth),
           darker(look.metal, kDeepShade));
  }
}

Shape eyeShape(Eyes eyes, Point at) {
  switch (eyes) {
    case Eyes::Square:
      return Shape::roundedBox({at.x - kSquareEyeHalf, at.y - kSquareEyeHalf, at.x + kSquareEyeHalf,
                                at.y + kSquareEyeHalf},
                               kSquareEyeRound);
    case Eyes::Happy:
      // For an eye at y = 73 the ring's centre is at 77 and everything below 76 is cut away,
      // leaving an arch. The head's sides only make the cutting box wide enough.
      return Shape::disc({at.x, at.y + kHappyEyeDrop}, kEyeRadius)
          .outline(kHappyEyeWidth)
          .within(Shape::rectangle({kHead.left, kHead.top, kHead.right, at.y + kHappyEyeCut}));
    case Eyes::Round:
    case Eyes::Bar:
      // Bar never gets here from drawEyes, which builds it itself; it is listed so that the switch
      // names every value.
      break;
  }
  return Shape::disc(at, kEyeRadius);
}

// The eyes glow on the visor, with a faint halo.
void drawEyes(PortraitSketch& s, const RobotLook& look) {
  std::vector<Shape> eyes;
  if (look.eyes == Eyes::Bar) {
    eyes.push_back(Shape::segment({kMiddle - kBarHalfLength, kEyeY},
                                  {kMiddle + kBarHalfLength, kEyeY}, kBarHalfWidth));
  } else {
    for (float side : kSides)
      eyes.push_back(eyeShape(look.eyes, {kMiddle + side * kEyeApart, kEyeY}));
  }
  for (const Shape& eye : eyes) {
    // The halo goes down first so that the eye covers its middle. A round eye's halo has radius 10
    // and its centre is 13 from the middle, so the two halos don't meet.
    s.fill(eye.grown(kEyeHalo), withAlpha(look.glow, kEyeHaloAlpha));
    s.fill(eye, look.glow);
  }
}

// A look's place in the array becomes the number in its portrait's name, so reordering gives
// existing names other faces.
const std::array<RobotLook, 4> kRobotLooks{{
    {pal::computer, hex(0xCDD5DEFF), hex(0x5CF2FFFF), Eyes::Round},
    {hex(0x5E7387FF), hex(0xE8C36AFF), hex(0x9CFF6BFF), Eyes::Square},
    {hex(0x3E8C8AFF), hex(0xD58D5CFF), hex(0xFFC34DFF), Eyes::Happy},
    {hex(0xB04FA0FF), hex(0xDDE8F5FF), hex(0xFF6B8BFF), Eyes::Bar},
}};

}  // namespace

std::vector<engine::Picture> drawRobotPortraits() {
  std::vector<engine::Picture> robots;
  for (std::size_t i = 0; i < kRobotLooks.size(); ++i) {
    const RobotLook& look = kRobotLooks[i];
    // The drawing function keeps a reference to the look, which stays valid however late it is
    // called, because kRobotLooks lasts as long as the program. A local copy captured this way
    // would not.
    robots.push_back(portraitPicture("RobotAvatar" + std::to_string(i), look.background,
                                     [&look](PortraitSketch& s) {
                                       // Painted from back to front: the head must follow the neck
                                       // and the antenna's stalk to cover their ends, and the eyes
                                       // must follow the visor that drawHead paints.
                                       drawBody(s, look);
                                       drawAntennaAndEars(s, look);
                                       drawHead(s, look);
                                       drawEyes(s, look);
                                     }));
  }
  return robots;
}

}  // namespace art
