/*
 * Paints a trophy as a stack of flat shapes from the back forwards, later parts covering the
 * joints of earlier ones. trophyPicture turns the metal into three shades and hands them to the
 * stand, the handles and the bowl in that order, so both metals share one geometry. Only the
 * star's shade and the glints set a gold cup apart beyond its colours. The metal look comes from
 * polished, which spreads the shades across the width it is given.
 */
#include "art/trophy_pictures.h"

#include <array>
#include <utility>

#include "art/palette.h"
#include "art/raster.h"

// A cup on a wooden plinth, polished gold for a win and silver for a loss.
namespace art {

namespace {

using engine::Color;
using palette::darker;
using palette::withAlpha;
namespace pal = palette;

constexpr int kTrophySize = 240;
constexpr float kMiddle = 120.0f;
constexpr float kRimY = 50.0f;
constexpr float kBowlHalf = 62.0f;
constexpr float kBowlDepth = 100.0f;
constexpr float kBowlCut = 146.0f;  // where the bowl meets the stem
constexpr float kHandleY = 88.0f;
constexpr float kHandleReach = 60.0f;
constexpr float kHandleHalfWidth = 24.0f;
constexpr float kHandleHalfHeight = 30.0f;
constexpr float kHandleThickness = 10.0f;
constexpr float kEdge = 1.5f;  // the darker line round a part
constexpr float kRimDepth = 10.0f;
constexpr float kMouthInset = 8.0f;
constexpr float kMouthDepth = 6.0f;
constexpr float kMouthShade = 0.35f;
// The stand, from the floor up.
constexpr float kFloorY = 226.0f;
constexpr float kFloorShadowHalf = 66.0f;
constexpr float kFloorShadowDepth = 8.0f;
constexpr float kFloorShadowBlur = 14.0f;
constexpr Box kPlinth{68.0f, 192.0f, 172.0f, kFloorY};
constexpr float kPlinthRound = 6.0f;
constexpr Box kPlaque{94.0f, 202.0f, 146.0f, 216.0f};
constexpr float kPlaqueRound = 2.0f;
constexpr Box kStep{82.0f, 180.0f, 158.0f, 194.0f};
constexpr float kStepRound = 4.0f;
// Parts overlap so that no gap shows: the step reaches 2 pixels over the plinth's top and the stem
// 2 over the step's. The stem's head starts at y 140 and is hidden by the bowl, which is drawn
// later and comes down to 146.
constexpr Box kStem{110.0f, 140.0f, 130.0f, 182.0f};
constexpr float kStemTaper = 5.0f;  // narrower at its foot
constexpr Point kKnob{120.0f, 162.0f};
constexpr float kKnobHalfWidth = 15.0f;
constexpr float kKnobHalfHeight = 7.0f;
// The light on the bowl, the star on it and the glints round a winner's cup.
constexpr float kGleamX = 96.0f;
constexpr float kGleamTop = 66.0f;
constexpr float kGleamBottom = 118.0f;
constexpr float kGleamHalfWidth = 6.0f;
constexpr float kGleamBlur = 8.0f;
constexpr float kGleamLight = 0.45f;
constexpr Point kStarAt{120.0f, 96.0f};
constexpr float kStarOuter = 22.0f;
constexpr float kStarInner = 9.5f;
constexpr int kStarTips = 5;
constexpr float kStarEdgeShade = 0.15f;
constexpr float kGlintWaist = 0.25f;
constexpr int kGlintTips = 4;
constexpr float kGlintLight = 0.95f;

// Where across a part the metal turns from dark to its own colour, is brightest, and fades.
constexpr float kPolishMid = 0.25f;
// On the bowl, which spans x 58 to 182, the brightest line falls at 58 + 0.42 × 124, about x 110,
// ten pixels left of the middle.
constexpr float kPolishBright = 0.42f;
constexpr float kPolishFade = 0.7f;

struct MetalShades {
  Color light;
  Color mid;
  Color dark;
};

// Whatever is not gold gets silver, so a metal added to the enum would silently come out silver.
MetalShades shadesOf(Metal metal) {
  if (metal == Metal::Gold) return {pal::goldLight, pal::gold, pal::goldDark};
  return {pal::silverLight, pal::silver, pal::silverDark};
}

// Metal catches a bright band left of the middle and falls dark at both sides.
Paint polished(const MetalShades& m, float left, float right) {
  // Both ends lie at y 0, so the shade changes only from left to right. The stops are shares of
  // the span, so the sides passed in decide where the dark borders fall.
  return Paint::linear({left, 0.0f}, {right, 0.0f},
                       {{0.0f, m.dark},
                        {kPolishMid, m.mid},
                        {kPolishBright, m.light},
                        {kPolishFade, m.mid},
                        {1.0f, m.dark}});
}

Paint polished(const MetalShades& m, Box box) { return polished(m, box.left, box.right); }

// A wooden plinth with a metal plaque, a step and the stem with its knob.
void drawStand(Canvas& canvas, const MetalShades& m) {
  canvas.fillSoft(Shape::segment({kMiddle - kFloorShadowHalf, kFloorY},
                                 {kMiddle + kFloorShadowHalf, kFloorY}, kFloorShadowDepth),
                  pal::shadow, kFloorShadowBlur);
  canvas.fill(Shape::roundedBox(kPlinth, kPlinthRound),
              Paint::linear({0.0f, kPlinth.top}, {0.0f, kPlinth.bottom},
                            {{0.0f, pal::woodLight}, {1.0f, pal::woodDark}}));
  canvas.fill(Shape::roundedBox(kPlaque, kPlaqueRound), polished(m, kPlaque));
  canvas.fill(Shape::roundedBox(kStep, kStepRound), polished(m, kStep));
  // The polish spans the full width of the head. The tapered foot, x 115 to 125, therefore begins
  // a quarter of the way across, at the middle shade, and lacks the head's dark borders.
  canvas.fill(Shape::polygon({{kStem.left, kStem.top},
                              {kStem.right, kStem.top},
                              {kStem.right - kStemTaper, kStem.bottom},
                              {kStem.left + kStemTaper, kStem.bottom}}),
              polished(m, kStem));
  canvas.fill(Shape::ellipse(kKnob, kKnobHalfWidth, kKnobHalfHeight),
              polished(m, kKnob.x - kKnobHalfWidth, kKnob.x + kKnobHalfWidth));
}

// Each handle is a whole ring and must be drawn before the bowl, which hides its inner side: the
// left ring reaches x 84, while the bowl's edge at that height is near x 63.
void drawHandles(Canvas& canvas, const MetalShades& m) {
  for (float side : {-1.0f, 1.0f}) {
    Point centre{kMiddle + side * kHandleReach, kHandleY};
    Shape handle =
        Shape::ellipse(centre, kHandleHalfWidth, kHandleHalfHeight).outline(kHandleThickness);
    canvas.fill(handle.grown(kEdge), m.dark);
    canvas.fill(handle, polished(m, centre.x - kHandleHalfWidth, centre.x + kHandleHalfWidth));
  }
}

void drawBowl(Canvas& canvas, const MetalShades& m, bool emblem) {
  // The full ellipse would run from y -50 to 150. Cutting it at the rim keeps the lower half, and
  // cutting it at 146 leaves a flat foot about 35 pixels wide, enough to cover the stem's 20.
  Shape bowl = Shape::ellipse({kMiddle, kRimY}, kBowlHalf, kBowlDepth)
                   .within(Shape::rectangle({0.0f, kRimY, float(kTrophySize), kBowlCut}));
  canvas.fill(bowl, polished(m, kMiddle - kBowlHalf, kMiddle + kBowlHalf));
  // The gleam is not clipped to the bowl, so its position has to keep it inside: at its lower end,
  // y 118, the bowl's edge is near x 75, about 21 pixels to its left.
  canvas.fillSoft(Shape::segment({kGleamX, kGleamTop}, {kGleamX, kGleamBottom}, kGleamHalfWidth),
                  withAlpha(pal::white, kGleamLight), kGleamBlur);
  // The rim spans y 40 to 60 and covers the bowl's straight cut at 50. The mouth inside it spans
  // 45.5 to 57.5, which leaves 5.5 pixels of rim at the back and 2.5 in front.
  canvas.fill(Shape::ellipse({kMiddle, kRimY}, kBowlHalf, kRimDepth),
              polished(m, kMiddle - kBowlHalf, kMiddle + kBowlHalf));
  // The mouth: the cup's dark inside, seen over the rim.
  canvas.fill(Shape::ellipse({kMiddle, kRimY + kEdge}, kBowlHalf - kMouthInset, kMouthDepth),
              Paint::linear({0.0f, kRimY - kMouthDepth}, {0.0f, kRimY + kMouthDepth},
                            {{0.0f, darker(m.dark, kMouthShade)}, {1.0f, m.dark}}));
  Shape star = Shape::star(kStarAt, kStarOuter, kStarInner, kStarTips);
  canvas.fill(star.grown(kEdge), darker(m.dark, kStarEdgeShade));
  // The star is drawn on both cups; the flag only picks the lighter shade for it.
  canvas.fill(star, emblem ? m.light : m.mid);
}

struct Glint {
  Point at;
  float size;
};
constexpr std::array<Glint, 4> kGlints{{{{36.0f, 44.0f}, 14.0f},
                                        {{206.0f, 30.0f}, 11.0f},
                                        {{212.0f, 142.0f}, 9.0f},
                                        {{26.0f, 150.0f}, 8.0f}}};

void drawGlints(Canvas& canvas) {
  for (const Glint& g : kGlints) {
    canvas.fill(Shape::star(g.at, g.size, g.size * kGlintWaist, kGlintTips),
                withAlpha(pal::white, kGlintLight));
  }
}

}  // namespace

engine::Picture trophyPicture(std::string name, Metal metal) {
  return drawnWhenAsked(std::move(name), {kTrophySize, kTrophySize}, [metal](Canvas& canvas) {
    const MetalShades shades = shadesOf(metal);
    drawStand(canvas, shades);
    drawHandles(canvas, shades);
    drawBowl(canvas, shades, metal == Metal::Gold);
    if (metal == Metal::Gold) drawGlints(canvas);
  });
}

}  // namespace art
