// The human players' portraits.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "art/portrait_pictures.h"

// Friendly flat-style people, head and shoulders: each has a look of its own, from the colour
// behind them to the hair and what they wear.
namespace art {

namespace {

using engine::Color;
using palette::darker;
using palette::hex;
using palette::lighter;
namespace pal = palette;

// --- The face, in the portrait's pixels ---------------------------------------------------------

constexpr float kMiddle = float(kPortraitSize) / 2;
// The neck, long hair, curls, spikes and bow are placed by plain numbers that do not follow
// kMiddle. They are laid out round x = 80 (the neck runs from 68 to 92), so a portrait size with
// another middle would pull them away from the face. The worked numbers below take the middle as
// 80.
constexpr Point kHeadCentre{kMiddle, 76.0f};
constexpr float kHeadHalfWidth = 35.0f;
constexpr float kHeadHalfHeight = 39.0f;
constexpr Point kHeadLight{70.0f, 64.0f};
// From the light at (70, 64) to the chin at (80, 115) is about 52 pixels, so the highlight fades
// to the plain skin colour just as it gets there.
constexpr float kHeadLightReach = 52.0f;
constexpr float kEarApart = 35.0f;
constexpr float kEarY = 82.0f;
constexpr float kEarRadius = 8.0f;
constexpr Box kNeck{68.0f, 100.0f, 92.0f, 128.0f};
constexpr float kNeckRound = 10.0f;
constexpr Point kShoulders{kMiddle, 172.0f};
constexpr float kShouldersHalfWidth = 58.0f;
constexpr float kShouldersHalfHeight = 48.0f;
// This is the top of the shoulders' ellipse, 172 - 48 = 124, where the shirt's gradient starts.
// Move it along with kShoulders or kShouldersHalfHeight.
constexpr float kShirtTop = 124.0f;

constexpr float kEyeY = 80.0f;
constexpr float kEyeApart = 14.0f;
constexpr float kEyeRadius = 5.0f;
constexpr Point kEyeGlint{-1.6f, -1.8f};
constexpr float kEyeGlintRadius = 1.8f;
constexpr float kBrowRise = 10.0f;
constexpr float kBrowHalfLength = 5.0f;
constexpr float kBrowHalfWidth = 1.6f;

constexpr float kMouthY = 88.0f;
constexpr float kSmileRadius = 13.0f;
constexpr float kSmileWidth = 3.5f;
constexpr float kSmileBelow = 4.0f;  // only the arc below this, past the mouth's centre, shows
constexpr Point kNose{kMiddle, 88.0f};
constexpr float kNoseHalfWidth = 4.0f;
constexpr float kNoseHalfHeight = 3.0f;
constexpr float kCheekApart = 22.0f;
constexpr float kCheekY = 96.0f;
constexpr float kCheekRadius = 7.0f;
// The last byte is the alpha, 0x4D of 0xFF or about 0.3, so one blush serves every skin colour by
// tinting it.
constexpr Color kBlush = hex(0xFF6F7A4D);

// Shades of the skin and of the clothes.
constexpr float kFeatureShade = 0.55f;
constexpr float kNeckShade = 0.12f;
constexpr float kEarShade = 0.06f;
constexpr float kFaceLight = 0.12f;
constexpr float kNoseShade = 0.12f;
constexpr float kBrowShade = 0.2f;
constexpr float kShirtLight = 0.1f;
constexpr float kShirtShade = 0.2f;

// --- Hair and what they wear --------------------------------------------------------------------

enum class Hair { Short, Long, Bun, Curly, Spiky, Cap };
enum class Extra { None, Glasses, Beard, Bow, Freckles };

// A fringe is the head's top less a head-sized hollow set lower and to one side.
constexpr float kFringeGrowth = 4.0f;
constexpr float kFringeWiden = 2.0f;
// The hollow's offset from the head's centre. A positive `sideways` moves it right and leaves more
// hair on the left; a larger `drop` brings the hair further down the brow. The hollow's top is at
// 76 + drop - 39, so a drop of 16 ends the hair at y = 53 and one of 20 at y = 57.
struct Fringe {
  float sideways;
  float drop;
};
constexpr Fringe kSideParting{8.0f, 16.0f};
constexpr Fringe kOtherSideParting{-6.0f, 16.0f};
constexpr Fringe kLowFringe{0.0f, 18.0f};
constexpr Fringe kHighFringe{0.0f, 20.0f};

constexpr Box kLongHair{38.0f, 44.0f, 122.0f, 138.0f};
constexpr float kLongHairRound = 34.0f;
constexpr float kLongHairShade = 0.1f;
// The bun spans y = 13 to 47 and the head's top is at 76 - 39 = 37, so the bun's lower part is
// tucked behind the head and no gap shows between them.
constexpr Point kBun{kMiddle, 30.0f};
constexpr float kBunRadius = 17.0f;
// Curls along an arch over the head.
constexpr int kCurls = 9;
constexpr float kFirstCurlX = 44.0f;
constexpr float kCurlStep = 9.0f;
constexpr float kCurlBaseY = 50.0f;
constexpr float kCurlArch = 14.0f;
constexpr float kCurlArchHalfWidth = 40.0f;
constexpr float kCurlRadius = 14.0f;
// Tips and valleys alternate from left to right. The closing edge runs straight back from (116,
// 62) to (44, 62), so the hair comes down to y = 62, still clear of the brows round y = 70. Like
// the bow's loops, this is a vector filled at start-up, so no portrait may be drawn from another
// file's static initializer.
const std::vector<Point> kSpikes{{44.0f, 62.0f}, {50.0f, 30.0f},  {62.0f, 46.0f},
                                 {70.0f, 24.0f}, {80.0f, 42.0f},  {92.0f, 22.0f},
                                 {98.0f, 44.0f}, {112.0f, 30.0f}, {116.0f, 62.0f}};
// More than kFringeGrowth, so that the cap covers the hair round the crown.
constexpr float kCapGrowth = 5.0f;
constexpr float kCapBottom = 58.0f;
constexpr Point kCapPeak{96.0f, 58.0f};
constexpr float kCapPeakHalfWidth = 30.0f;
constexpr float kCapPeakHalfHeight = 6.0f;
constexpr Point kCapButton{kMiddle, 34.0f};
constexpr float kCapButtonRadius = 3.5f;

constexpr float kGlassesRadius = 10.5f;
constexpr float kGlassesRim = 3.0f;
// The lenses' inner edges are at 80 - 14 + 10.5 = 76.5 and its mirror 83.5. The bridge runs from
// 76 to 84 and so meets both; widen it if the lenses shrink or move apart.
constexpr float kBridgeHalfLength = 4.0f;
constexpr float kBridgeHalfWidth = 1.5f;
constexpr float kBridgeRise = 1.0f;
constexpr float kBeardGrowth = 2.0f;
constexpr float kBeardTop = 86.0f;
constexpr Point kBeardMouth{kMiddle, 98.0f};
constexpr float kBeardMouthHalfWidth = 12.0f;
constexpr float kBeardMouthHalfHeight = 7.0f;
const std::vector<Point> kBowRight{{104.0f, 34.0f}, {122.0f, 24.0f}, {122.0f, 48.0f}};
const std::vector<Point> kBowLeft{{104.0f, 34.0f}, {90.0f, 22.0f}, {92.0f, 46.0f}};
constexpr float kBowRound = 2.0f;
constexpr Point kBowKnot{105.0f, 35.0f};
constexpr float kBowKnotRadius = 5.0f;
constexpr float kBowKnotShade = 0.25f;
// Freckles on one cheek, from the middle; the other cheek mirrors them.
constexpr std::array<Point, 3> kFreckles{{{18.0f, 90.0f}, {24.0f, 93.0f}, {20.0f, 96.0f}}};
constexpr float kFreckleRadius = 1.4f;
constexpr float kFreckleShade = 0.35f;

// The tables fill this by position, and the first four members share one type, so swapping two
// colours in a row still compiles.
struct PersonLook {
  Color background;
  Color skin;
  Color hair;
  Color shirt;
  Hair style;
  Extra extra;
};

constexpr std::array<float, 2> kSides{-1.0f, 1.0f};
constexpr Box kWhole{0.0f, 0.0f, float(kPortraitSize), float(kPortraitSize)};

// The face, fringe, cap and beard are all cut from this one outline, so they keep fitting each
// other when the head's size changes.
Shape head() { return Shape::ellipse(kHeadCentre, kHeadHalfWidth, kHeadHalfHeight); }
// y grows downwards. This and above() are used as clips, keeping the part of a shape on one side
// of a level line.
Shape below(float y) { return Shape::rectangle({kWhole.left, y, kWhole.right, kWhole.bottom}); }
Shape above(float y) { return Shape::rectangle({kWhole.left, kWhole.top, kWhole.right, y}); }

// The hollow has to sit lower than the head: with no drop, the grown outline would also leave a
// rim of hair under the chin. With a drop of 16 the hollow reaches down to 76 + 16 + 39 = 131,
// past the grown head's bottom at 119.
Shape fringe(Fringe f) {
  return head()
      .grown(kFringeGrowth)
      .without(Shape::ellipse({kHeadCentre.x + f.sideways, kHeadCentre.y + f.drop},
                              kHeadHalfWidth + kFringeWiden, kHeadHalfHeight));
}

// A parabola, highest at the middle and zero 40 pixels to either side, beyond which it turns
// negative. At x = 80 it gives the full 14; at x = 44, across is -0.9 and the rise 14 * 0.19,
// about 2.7.
float curlRise(float x) {
  float across = (x - kMiddle) / kCurlArchHalfWidth;
  return kCurlArch * (1.0f - across * across);
}

Shape curls() {
  // The first disc starts the union, so the loop begins at 1. The centres run from x = 44 to 44 +
  // 8 * 9 = 116, even about the middle; a change to the count or the step needs a new kFirstCurlX
  // to stay so. Steps shorter than the radius keep the curls overlapping.
  Shape all = Shape::disc({kFirstCurlX, kCurlBaseY - curlRise(kFirstCurlX)}, kCurlRadius);
  for (int i = 1; i < kCurls; ++i) {
    float x = kFirstCurlX + kCurlStep * float(i);
    all = all.joined(Shape::disc({x, kCurlBaseY - curlRise(x)}, kCurlRadius));
  }
  return all;
}

// What shows behind the head.
void drawBackHair(PortraitSketch& s, const PersonLook& look) {
  // The other styles have nothing behind the head. A new style falls through here silently, so add
  // a branch if it needs back hair.
  if (look.style == Hair::Long) {
    s.fill(Shape::roundedBox(kLongHair, kLongHairRound), darker(look.hair, kLongHairShade));
  } else if (look.style == Hair::Bun) {
    s.fill(Shape::disc(kBun, kBunRadius), look.hair);
  } else if (look.style == Hair::Curly) {
    s.fill(curls(), look.hair);
  }
}

void drawCap(PortraitSketch& s) {
  // The cap is cut off at y = 58 and the fringe under it ends at 57 in the middle, so hair shows
  // only at the temples.
  s.fill(head().grown(kCapGrowth).within(above(kCapBottom)), pal::gold);
  s.fill(Shape::ellipse(kCapPeak, kCapPeakHalfWidth, kCapPeakHalfHeight), pal::goldDark);
  s.fill(Shape::disc(kCapButton, kCapButtonRadius), pal::goldDark);
}

// What lies over the brow.
void drawFrontHair(PortraitSketch& s, const PersonLook& look) {
  switch (look.style) {
    case Hair::Short:
      s.fill(fringe(kSideParting), look.hair);
      break;
    case Hair::Long:
    case Hair::Bun:
      s.fill(fringe(kOtherSideParting), look.hair);
      break;
    case Hair::Curly:
      s.fill(fringe(kLowFringe), look.hair);
      break;
    case Hair::Spiky:
      s.fill(fringe(kHighFringe).joined(Shape::polygon(kSpikes)), look.hair);
      break;
    case Hair::Cap:
      // The hair goes first so that the cap hides its top.
      s.fill(fringe(kHighFringe), look.hair);
      drawCap(s);
      break;
  }
}

// --- The face -----------------------------------------------------------------------------------

void drawHeadAndShoulders(PortraitSketch& s, const PersonLook& look) {
  s.fill(Shape::ellipse(kShoulders, kShouldersHalfWidth, kShouldersHalfHeight),
         Paint::linear(
             {0.0f, kShirtTop}, {0.0f, kWhole.bottom},
             {{0.0f, lighter(look.shirt, kShirtLight)}, {1.0f, darker(look.shirt, kShirtShade)}}));
  // Painted over the shirt and under the head: the neck's top, at y = 100, is hidden by the chin,
  // while its rounded end at 128 dips below the shirt's top and makes the neckline.
  s.fill(Shape::roundedBox(kNeck, kNeckRound), darker(look.skin, kNeckShade));
  for (float side : kSides) {
    // Centred on the head's edge, so the head painted next covers the inner half of each ear.
    s.fill(Shape::disc({kMiddle + side * kEarApart, kEarY}, kEarRadius),
           darker(look.skin, kEarShade));
  }
  s.fill(head(), Paint::radial(kHeadLight, kHeadLightReach,
                               {{0.0f, lighter(look.skin, kFaceLight)}, {1.0f, look.skin}}));
}

void drawEyes(PortraitSketch& s, const PersonLook& look) {
  for (float side : kSides) {
    float x = kMiddle + side * kEyeApart;
    s.fill(Shape::disc({x, kEyeY}, kEyeRadius), pal::pipInk);
    // The glint's offset is not mirrored: both eyes catch the light from the upper left, the side
    // that lights the face.
    s.fill(Shape::disc({x + kEyeGlint.x, kEyeY + kEyeGlint.y}, kEyeGlintRadius), pal::white);
    // Brows tilt up towards the middle: a friendly, open look.
    float brow = kEyeY - kBrowRise;
    // For the left eye side is -1, so the outer end lies at y = 71 and the inner at 69; the sign
    // swaps the two ends for the right eye.
    s.fill(Shape::segment({x - kBrowHalfLength, brow - side}, {x + kBrowHalfLength, brow + side},
                          kBrowHalfWidth),
           darker(look.hair, kBrowShade));
  }
}

void drawMouth(PortraitSketch& s, const PersonLook& look) {
  // The ring is centred at y = 88 with radius 13 and clipped at 92, leaving a shallow arc whose
  // lowest point is near 101.
  s.fill(Shape::disc({kMiddle, kMouthY}, kSmileRadius)
             .outline(kSmileWidth)
             .within(below(kMouthY + kSmileBelow)),
         darker(look.skin, kFeatureShade));
  for (float side : kSides) {
    s.fill(Shape::disc({kMiddle + side * kCheekApart, kCheekY}, kCheekRadius), kBlush);
  }
  s.fill(Shape::ellipse(kNose, kNoseHalfWidth, kNoseHalfHeight), darker(look.skin, kNoseShade));
}

void drawGlasses(PortraitSketch& s) {
  for (float side : kSides) {
    s.fill(Shape::disc({kMiddle + side * kEyeApart, kEyeY}, kGlassesRadius).outline(kGlassesRim),
           pal::woodDark);
  }
  float y = kEyeY - kBridgeRise;
  s.fill(Shape::segment({kMiddle - kBridgeHalfLength, y}, {kMiddle + kBridgeHalfLength, y},
                        kBridgeHalfWidth),
         pal::woodDark);
}

void drawBow(PortraitSketch& s) {
  s.fill(Shape::polygon(kBowRight).grown(kBowRound), pal::chipRed);
  s.fill(Shape::polygon(kBowLeft).grown(kBowRound), pal::chipRed);
  s.fill(Shape::disc(kBowKnot, kBowKnotRadius), darker(pal::chipRed, kBowKnotShade));
}

void drawExtra(PortraitSketch& s, const PersonLook& look) {
  switch (look.extra) {
    case Extra::Glasses:
      drawGlasses(s);
      break;
    case Extra::Beard:
      // The beard is painted over the finished mouth, so the hollow round (80, 98) is what keeps
      // the middle of the smile in view.
      s.fill(head()
                 .grown(kBeardGrowth)
                 .within(below(kBeardTop))
                 .without(Shape::ellipse(kBeardMouth, kBeardMouthHalfWidth, kBeardMouthHalfHeight)),
             look.hair);
      break;
    case Extra::Bow:
      drawBow(s);
      break;
    case Extra::Freckles:
      // A freckle's x is a distance from the middle but its y is a place in the portrait: {18, 90}
      // lands at (98, 90) and (62, 90).
      for (float side : kSides) {
        for (Point f : kFreckles) {
          s.fill(Shape::disc({kMiddle + side * f.x, f.y}, kFreckleRadius),
                 darker(look.skin, kFreckleShade));
        }
      }
      break;
    case Extra::None:
      break;
  }
}

// The looks are the tables below, which live as long as the program.
engine::Picture drawPerson(std::string name, const PersonLook& look) {
  // The sketch is captured by reference and may run long after this returns, as pictures are drawn
  // when their pixels are first asked for. Never pass a temporary look.
  return portraitPicture(std::move(name), look.background, [&look](PortraitSketch& s) {
    // The order is back to front: each step paints over the ones before it. The head must hide the
    // inner part of the back hair, the fringe must lie on the forehead, and glasses, beard and bow
    // must come last.
    drawBackHair(s, look);
    drawHeadAndShoulders(s, look);
    drawFrontHair(s, look);
    drawEyes(s, look);
    drawMouth(s, look);
    drawExtra(s, look);
  });
}

// --- The people ---------------------------------------------------------------------------------

constexpr Color kSkinLight = hex(0xF6CDA8FF);
constexpr Color kSkinTan = hex(0xDDA274FF);
constexpr Color kSkinMedium = hex(0xBF8459FF);
constexpr Color kSkinDark = hex(0x8A5638FF);
constexpr Color kHairBrown = hex(0x6A3B1CFF);
constexpr Color kHairBlack = hex(0x2A2220FF);
constexpr Color kHairBlond = hex(0xE9B949FF);
constexpr Color kHairGinger = hex(0xC65A2AFF);
constexpr Color kHairGrey = hex(0xC4C4C4FF);

// Player 1 sits in cool colours, player 2 in warm ones.
const std::array<PersonLook, 6> kPlayerOneLooks{{
    {hex(0x4FA3F7FF), kSkinLight, kHairBrown, pal::playerOneDark, Hair::Short, Extra::None},
    {hex(0x2BB3A6FF), kSkinTan, kHairBlack, hex(0xF2F2F2FF), Hair::Long, Extra::Bow},
    {hex(0x5B6EE1FF), kSkinDark, kHairBlack, pal::gold, Hair::Curly, Extra::None},
    {hex(0x57C785FF), kSkinLight, kHairBlond, hex(0x2E5C9EFF), Hair::Bun, Extra::Glasses},
    {hex(0x9A7BE0FF), kSkinMedium, kHairBrown, pal::felt, Hair::Spiky, Extra::None},
    {hex(0x2E5C9EFF), kSkinLight, kHairGinger, hex(0x57C785FF), Hair::Cap, Extra::Freckles},
}};

const std::array<PersonLook, 6> kPlayerTwoLooks{{
    {hex(0xF5934AFF), kSkinMedium, kHairBlack, pal::playerOne, Hair::Short, Extra::Glasses},
    {hex(0xEF6F6CFF), kSkinLight, kHairBlond, pal::computer, Hair::Long, Extra::None},
    {hex(0xF2B33DFF), kSkinDark, kHairBlack, pal::loss, Hair::Bun, Extra::None},
    {hex(0xE36FA8FF), kSkinTan, kHairBrown, pal::textCream, Hair::Curly, Extra::Freckles},
    {hex(0xD9483BFF), kSkinLight, kHairGrey, pal::woodDark, Hair::Short, Extra::Beard},
    {hex(0xF7A27BFF), kSkinMedium, kHairBrown, pal::felt, Hair::Cap, Extra::None},
}};

// A row's place in its table becomes both the picture's index in the list and the number in its
// name, such as PlayerOneAvatar0 for the first. Reordering rows changes whom a stored index shows;
// adding at the end does not.
template <std::size_t N>
std::vector<engine::Picture> drawPeople(const char* prefix,
                                        const std::array<PersonLook, N>& looks) {
  std::vector<engine::Picture> people;
  for (std::size_t i = 0; i < N; ++i) {
    people.push_back(drawPerson(prefix + std::to_string(i), looks[i]));
  }
  return people;
}

}  // namespace

// Each call builds a new list, so a caller that wants to share the pictures has to keep the
// result.
std::vector<engine::Picture> drawPlayerOnePortraits() {
  return drawPeople("PlayerOneAvatar", kPlayerOneLooks);
}

std::vector<engine::Picture> drawPlayerTwoPortraits() {
  return drawPeople("PlayerTwoAvatar", kPlayerTwoLooks);
}

}  // namespace art
