/*
 * Checks the drawing code from the bottom up: how shapes measure distance, how a canvas turns
 * distance into coverage, how paint is blended and graded, and how finish packs the result.
 * Expected values are worked out by hand from simple geometry, apart from the block test, which
 * derives them from Shape::distance itself. Tests read either canvas.pixel, before packing and so
 * with tight tolerances, or the finished picture, where a channel may be off by one 8-bit level.
 * Several tests are tables of cases, and a case's name or position is printed when it fails.
 */
#include "art/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/picture_checks.h"

namespace art {
namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
// Straight alpha: red stays at 1 and only the alpha is halved.
constexpr engine::Color kHalfRed{1.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A picture keeps 8 bits a channel.
constexpr float kLevel = 1.0f / 255.0f;

// One level of slack covers the rounding to 8 bits: 0.5 is stored as 128 and reads back as 0.502,
// which is 0.002 off and within 0.0039.
void expectColour(engine::Color actual, engine::Color expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, kLevel) << where;
  EXPECT_NEAR(actual.g, expected.g, kLevel) << where;
  EXPECT_NEAR(actual.b, expected.b, kLevel) << where;
  EXPECT_NEAR(actual.a, expected.a, kLevel) << where;
}

// --- Coverage at edges ----------------------------------------------------------------------

struct EdgeCase {
  // A pixel column and the alpha expected in it.
  int x;
  float alpha;
};

// Pixel x covers x..x+1 and is read at its centre: an edge through the centre covers half.
TEST(Coverage, EdgesShadeTheirPixelsByTheShareTheyCover) {
  Canvas canvas(16, 4);
  // The sides lie at x 2.25 and 10.5. Pixel 2 has its centre 0.25 inside, which gives 0.5 + 0.25 =
  // 0.75; pixel 10 has its centre right on the edge and gets 0.5. Row 1 is read because its centre
  // is 1.5 from the top, far enough for the top edge not to lower the alpha.
  canvas.fill(Shape::rectangle({2.25f, 0.0f, 10.5f, 4.0f}), kRed);
  const EdgeCase kCases[] = {{1, 0.0f}, {2, 0.75f}, {3, 1.0f}, {9, 1.0f}, {10, 0.5f}, {11, 0.0f}};
  for (const EdgeCase& c : kCases) {
    EXPECT_NEAR(canvas.pixel(c.x, 1).a, c.alpha, 1e-5f) << "x " << c.x;
  }
  // Coverage goes into alpha alone; a red of 0.75 here would mean the colour had been multiplied
  // by it.
  EXPECT_EQ(canvas.pixel(2, 1).r, 1.0f) << "an edge pixel keeps the full colour";
}

TEST(Coverage, SoftEdgesFadeOverTheirWidth) {
  Canvas canvas(40, 1);
  // The edge at 19.5 is the centre of pixel 19, and a softness of 8 reaches 4 to either side:
  // pixel 15 is centred at 15.5 and pixel 23 at 23.5. The other three sides are kept more than 4
  // away from the row, so they do not fade it.
  canvas.fillSoft(Shape::rectangle({-10.0f, -10.0f, 19.5f, 10.0f}), kRed, 8.0f);
  EXPECT_NEAR(canvas.pixel(19, 0).a, 0.5f, 1e-5f) << "half at the edge";
  EXPECT_EQ(canvas.pixel(15, 0).a, 1.0f) << "full from half the softness inside";
  EXPECT_EQ(canvas.pixel(23, 0).a, 0.0f) << "nothing from half the softness outside";
  for (int x = 15; x < 23; ++x) EXPECT_GT(canvas.pixel(x, 0).a, canvas.pixel(x + 1, 0).a) << x;
}

// Large shapes are filled block by block; every pixel must come out as if it were read alone,
// also inside flat ellipses and cut or joined shapes, where distances are hardest.
TEST(Coverage, BlocksGiveThePixelsThatPixelByPixelWould) {
  const std::vector<Shape> shapes{
      Shape::disc({50.0f, 40.0f}, 33.3f),
      Shape::ellipse({50.0f, 40.0f}, 45.0f, 6.0f),
      Shape::ellipse({50.0f, 40.0f}, 5.0f, 38.0f),
      Shape::star({50.0f, 40.0f}, 38.0f, 15.0f, 5),
      Shape::roundedBox({5.0f, 5.0f, 95.0f, 75.0f}, 20.0f).outline(3.0f),
      Shape::disc({30.0f, 40.0f}, 25.0f).joined(Shape::disc({70.0f, 40.0f}, 25.0f)),
      Shape::roundedBox({5.0f, 5.0f, 95.0f, 75.0f}, 8.0f)
          .without(Shape::disc({50.0f, 40.0f}, 30.0f)),
      Shape::ellipse({50.0f, 40.0f}, 44.0f, 30.0f)
          .within(Shape::rectangle({0.0f, 40.0f, 100.0f, 80.0f})),
  };
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    // A new canvas for each shape, since fills would otherwise pile up on one another.
    Canvas canvas(100, 80);
    canvas.fill(shapes[i], kWhite);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 100; ++x) {
        float d = shapes[i].distance({float(x) + 0.5f, float(y) + 0.5f});
        // The rule for hard edges: alpha falls from 1 to 0 as the distance goes from -0.5 to 0.5.
        // A distance of -0.25 gives 0.75, and anything beyond half a pixel is clamped.
        float expected = std::min(std::max(0.5f - d, 0.0f), 1.0f);
        // Fatal, so that a broken shape reports its first wrong pixel and not up to 8000 of them.
        ASSERT_NEAR(canvas.pixel(x, y).a, expected, 1e-5f)
            << "shape " << i << " at " << x << "," << y;
      }
    }
  }
}

// --- Distances ------------------------------------------------------------------------------

struct DistanceCase {
  // The distance at one point must lie from low to high. The two are equal where the exact value
  // is known, and apart where the case only asks for a range.
  std::string name;
  Shape shape;
  Point at;
  float low;
  float high;
};

TEST(Distance, MeasuresFromTheEdgeNegativeInside) {
  const Shape box = Shape::rectangle({0.0f, 0.0f, 10.0f, 10.0f});
  // Combined shapes follow from their parts. Within takes the larger distance: at 9, 9 the box
  // gives -1 and the disc about -3.6, so -1. Without turns the second shape's sign round: at 1, 0
  // the disc gives -4, so 4. Joined takes the smaller. An outline of 2 reaches 1 to each side of
  // the edge, hence 5 - 1 = 4 at the box's centre, whereas a segment's 2 is taken off in full, 5 -
  // 2 = 3.
  const DistanceCase kCases[] = {
      {"disc centre", Shape::disc({0.0f, 0.0f}, 5.0f), {0.0f, 0.0f}, -5.0f, -5.0f},
      {"disc outside", Shape::disc({0.0f, 0.0f}, 5.0f), {8.0f, 0.0f}, 3.0f, 3.0f},
      {"rounded corner",
       Shape::roundedBox({0.0f, 0.0f, 10.0f, 10.0f}, 4.0f),
       {0.0f, 0.0f},
       4.0f * std::sqrt(2.0f) - 4.0f,
       4.0f * std::sqrt(2.0f) - 4.0f},
      {"inside a flat ellipse",
       Shape::ellipse({0.0f, 0.0f}, 60.0f, 10.0f),
       {30.0f, 0.0f},
       -8.7f,
       -8.0f},
      {"beside a flat ellipse",
       Shape::ellipse({0.0f, 0.0f}, 60.0f, 10.0f),
       {64.0f, 0.0f},
       4.0f,
       4.0f},
      {"polygon",
       Shape::polygon({{0.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, 10.0f}}),
       {1.0f, 1.0f},
       -1.0f,
       -1.0f},
      {"segment", Shape::segment({0.0f, 0.0f}, {10.0f, 0.0f}, 2.0f), {5.0f, 5.0f}, 3.0f, 3.0f},
      {"outline", box.outline(2.0f), {5.0f, 5.0f}, 4.0f, 4.0f},
      {"grown", box.grown(3.0f), {-2.0f, 5.0f}, -1.0f, -1.0f},
      {"moved", box.moved({20.0f, 0.0f}), {25.0f, 5.0f}, -5.0f, -5.0f},
      {"within", box.within(Shape::disc({10.0f, 10.0f}, 5.0f)), {9.0f, 9.0f}, -1.0f, -1.0f},
      {"without", box.without(Shape::disc({0.0f, 0.0f}, 5.0f)), {1.0f, 0.0f}, 4.0f, 4.0f},
      {"joined", box.joined(Shape::disc({20.0f, 5.0f}, 3.0f)), {20.0f, 5.0f}, -3.0f, -3.0f},
      {"star tip", Shape::star({0.0f, 0.0f}, 10.0f, 4.0f, 5), {0.0f, -9.0f}, -1.0f, 0.0f},
      {"between star tips", Shape::star({0.0f, 0.0f}, 10.0f, 4.0f, 5), {6.0f, -8.0f}, 0.5f, 10.0f},
      {"chevron arm", Shape::chevron({0.0f, 0.0f}, 10.0f, 8.0f, 3.0f), {-5.0f, -3.0f}, -2.0f, 0.0f},
      {"under a chevron",
       Shape::chevron({0.0f, 0.0f}, 10.0f, 8.0f, 3.0f),
       {0.0f, -6.0f},
       1.0f,
       4.0f},
  };
  // Room for float rounding, needed above all where low and high are equal.
  constexpr float kSlack = 1e-4f;
  for (const DistanceCase& c : kCases) {
    float d = c.shape.distance(c.at);
    EXPECT_GE(d, c.low - kSlack) << c.name;
    EXPECT_LE(d, c.high + kSlack) << c.name;
  }
}

// --- Blending in straight alpha -------------------------------------------------------------

struct BlendCase {
  // Layers to paint in turn and the colour that must be left.
  std::string name;
  std::vector<engine::Color> layers;  // bottom first, each over the whole canvas
  engine::Color expected;
};

TEST(Blending, LaysPaintOverWhatIsThere) {
  // The new layer counts with its alpha, what lies below with the rest, and the sum is divided by
  // the resulting alpha. Half blue over half red: alpha 0.5 + 0.5 * 0.5 = 0.75, red 0.25 / 0.75 =
  // 1/3, blue 0.5 / 0.75 = 2/3.
  const BlendCase kCases[] = {
      {"half red over blue", {kBlue, kHalfRed}, {0.5f, 0.0f, 0.5f, 1.0f}},
      {"half red over nothing keeps its colour", {kHalfRed}, kHalfRed},
      {"half red twice", {kHalfRed, kHalfRed}, {1.0f, 0.0f, 0.0f, 0.75f}},
      {"half red under half blue",
       {kHalfRed, {0.0f, 0.0f, 1.0f, 0.5f}},
       {1.0f / 3.0f, 0.0f, 2.0f / 3.0f, 0.75f}},
      {"opaque covers", {kHalfRed, kBlue}, kBlue},
      {"clear changes nothing", {kBlue, palette::clear}, kBlue},
  };
  for (const BlendCase& c : kCases) {
    Canvas canvas(2, 2);
    for (engine::Color layer : c.layers)
      canvas.fill(Shape::rectangle({0.0f, 0.0f, 2.0f, 2.0f}), layer);
    // Read from the finished picture, so the colour has also been through the packing.
    expectColour(testing::colourAt(*canvas.finish("blend"), 1, 1), c.expected, c.name);
  }
}

TEST(Blending, TintMultipliesColourAndKeepsAlpha) {
  Canvas canvas(1, 1);
  canvas.fill(Shape::rectangle({0.0f, 0.0f, 1.0f, 1.0f}), engine::Color{0.5f, 1.0f, 1.0f, 0.5f});
  // Channel by channel: red 0.5 * 0.5 = 0.25 and green 1 * 0.2 = 0.2. The tint's own alpha is 1.
  canvas.multiply({0.5f, 0.2f, 1.0f, 1.0f});
  expectColour(canvas.pixel(0, 0), {0.25f, 0.2f, 1.0f, 0.5f}, "tinted");
}

// --- Gradients ------------------------------------------------------------------------------

struct GradientCase {
  // A point and the colour the paint must have there, asked of the paint directly without a
  // canvas.
  std::string name;
  Point at;
  engine::Color expected;
};

TEST(Gradients, LinearRunsBetweenItsStopsAndHoldsBeyond) {
  // Only the way along the axis from x 10 to 20 counts, which is why the cases vary y freely. At x
  // 12.5 the share is 0.25, half way between the stops at 0 and 0.5, so half way from black to
  // red.
  const Paint paint =
      Paint::linear({10.0f, 0.0f}, {20.0f, 0.0f}, {{0.0f, kBlack}, {0.5f, kRed}, {1.0f, kWhite}});
  const GradientCase kCases[] = {
      {"before the start", {0.0f, 7.0f}, kBlack},
      {"start", {10.0f, 0.0f}, kBlack},
      {"between stops", {12.5f, 3.0f}, {0.5f, 0.0f, 0.0f, 1.0f}},
      {"middle stop", {15.0f, -4.0f}, kRed},
      {"end", {20.0f, 0.0f}, kWhite},
      {"beyond the end", {40.0f, 1.0f}, kWhite},
  };
  for (const GradientCase& c : kCases) expectColour(paint.at(c.at), c.expected, c.name);
}

TEST(Gradients, RadialRunsOutFromItsCentre) {
  // At distance 5 of 10 the paint is still pure white with half the alpha: fading to clear must
  // not darken it. The diagonal case goes 5 / sqrt(2) along both axes, which is again a distance
  // of 5.
  const Paint paint = Paint::radial({5.0f, 5.0f}, 10.0f, {{0.0f, kWhite}, {1.0f, palette::clear}});
  const GradientCase kCases[] = {
      {"centre", {5.0f, 5.0f}, kWhite},
      {"half way, any direction", {5.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.5f}},
      {"half way diagonally",
       {5.0f + 5.0f / std::sqrt(2.0f), 5.0f + 5.0f / std::sqrt(2.0f)},
       {1.0f, 1.0f, 1.0f, 0.5f}},
      {"beyond the radius", {30.0f, 5.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
  };
  for (const GradientCase& c : kCases) {
    engine::Color got = paint.at(c.at);
    EXPECT_NEAR(got.a, c.expected.a, kLevel) << c.name;
    // Where nothing is visible the colour is left open and only the alpha is checked.
    if (c.expected.a > 0.0f) expectColour(got, c.expected, c.name);
  }
}

TEST(Gradients, FillFollowsThePaintAcrossTheShape) {
  Canvas canvas(11, 1);
  canvas.fill(Shape::rectangle({0.0f, 0.0f, 11.0f, 1.0f}),
              Paint::linear({0.5f, 0.0f}, {10.5f, 0.0f}, {{0.0f, kBlack}, {1.0f, kWhite}}));
  for (int x = 0; x < 11; ++x) EXPECT_NEAR(canvas.pixel(x, 0).r, float(x) / 10.0f, kLevel) << x;
}

// --- Grain and finishing --------------------------------------------------------------------

TEST(Grain, SpecklesOnlyTheShapeTheSameWayEachTime) {
  // Draws the whole picture afresh on each call, with grain over the left 16 of 32 columns, so
  // that the seed is the only thing that can differ between two results.
  auto grained = [](std::uint32_t seed) {
    Canvas canvas(32, 32);
    canvas.fill(Shape::rectangle({0.0f, 0.0f, 32.0f, 32.0f}), palette::felt);
    canvas.grain(Shape::rectangle({0.0f, 0.0f, 16.0f, 32.0f}), 0.2f, seed);
    return canvas.finish("grain");
  };
  engine::Picture first = grained(1);
  EXPECT_EQ(first->pixels(), grained(1)->pixels());
  EXPECT_NE(first->pixels(), grained(2)->pixels());
  std::vector<float> left;
  // Column 4 lies in the grain and column 24 outside it. The left one must vary by more than 0.02
  // in brightness, about 5 levels, while the right one stays plain felt.
  for (int y = 0; y < 32; ++y) {
    left.push_back(testing::brightness(testing::colourAt(*first, 4, y)));
    expectColour(testing::colourAt(*first, 24, y), palette::felt, "right of the grain");
  }
  EXPECT_GT(
      *std::max_element(left.begin(), left.end()) - *std::min_element(left.begin(), left.end()),
      0.02f);
}

TEST(Finish, PacksRgbaAndLendsEdgeColoursToClearNeighbours) {
  Canvas canvas(4, 1);
  canvas.fill(Shape::rectangle({0.0f, 0.0f, 1.0f, 1.0f}), engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
  engine::Picture picture = canvas.finish("edge");
  EXPECT_EQ(picture->name, "edge");
  EXPECT_EQ(picture->width, 4);
  EXPECT_EQ(picture->height, 1);
  // Red is in the top byte and alpha in the lowest, and 0.5 rounds up to 0x80. The second pixel is
  // clear but carries its neighbour's colour, so smoothing between the two when the picture is
  // scaled brings in no dark fringe. The colour reaches just one pixel here: the third and fourth
  // stay 0.
  EXPECT_EQ(picture->pixels(), (std::vector<std::uint32_t>{0xFF8000FFU, 0xFF800000U, 0U, 0U}));
}

}  // namespace
}  // namespace art
