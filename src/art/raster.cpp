/*
 * Turns trees of signed-distance shapes into packed 32-bit pixels. Building a shape only links
 * nodes; the work starts when a canvas fills it, walking the shape's bounds in blocks, asking the
 * tree for distances, turning these into coverage and blending paint over the premultiplied floats
 * held so far. Distances come back in drawing units and are scaled to pixels before coverage is
 * read. Calls on a canvas build on one another, so their order shows in the picture. At the end
 * the pixels are packed to straight 8-bit channels, and clear ones borrow a neighbour's colour.
 */
#include "art/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace art {

// --- Vector arithmetic, kept local: the engine's vectors are plain data --------------------

namespace {

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point times(Point a, float s) { return {a.x * s, a.y * s}; }
float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float length(Point a) { return std::sqrt(dot(a, a)); }
// Written with min and max, which compile to single instructions, as this runs for every pixel.
float clamp01(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

Box unite(Box a, Box b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}
// Boxes that do not meet give a right edge left of the left one, or a bottom above the top; the
// loops in visit then find nothing, unless the gap is within their widening and rounding.
Box intersect(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
Box widened(Box a, float by) { return {a.left - by, a.top - by, a.right + by, a.bottom + by}; }

}  // namespace

// --- Shapes -----------------------------------------------------------------------------

// One node of a shape's tree: a primitive, or an operation over the shapes below it.
struct Shape::Node {
  enum class Kind {
    Disc,
    Ellipse,
    RoundedBox,
    Polygon,
    Segment,
    Outline,
    Grown,
    Moved,
    Within,
    Without,
    Joined
  };
  Kind kind;
  Point a;            // centre, start, or offset
  Point b;            // radii, end, or half size
  float size = 0.0f;  // radius, half width, or distance
  std::vector<Point> corners;
  // One shape for Outline, Grown and Moved; two for Within, Without and Joined, the clip or hole
  // second. Shapes point to shared, constant nodes, so reusing a shape in several trees copies no
  // geometry.
  std::vector<Shape> parts;
};

namespace {

using Node = Shape::Node;
using Kind = Node::Kind;

// For round ellipses: a close estimate from the gradient, exact on the axes and never more than
// a little off, which the tiling of fills allows for.
float roundEllipseDistance(Point p, Point radii) {
  Point scaled{p.x / radii.x, p.y / radii.y};
  Point gradient{p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)};
  float k0 = length(scaled);
  float k1 = length(gradient);
  // At the centre the gradient vanishes and the quotient below would be 0 / 0; the nearest edge
  // there lies along the shorter radius.
  if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0f) / k1;
}

// For flat ellipses the estimate goes far wrong inside, so the nearest point is found by a few
// fixed-point steps along the curve (the method of Carl Chou's note on distances to ellipses).
float flatEllipseDistance(Point p, Point radii) {
  constexpr int kSteps = 3;
  constexpr float kStart = 0.70710678f;
  const float a = radii.x;
  const float b = radii.y;
  // The ellipse is symmetric, so the search runs in one quarter. t is the guess as a cosine and
  // sine, starting at 45 degrees, and the nearest point is (a * t.x, b * t.y).
  const Point q{std::abs(p.x), std::abs(p.y)};
  Point t{kStart, kStart};
  for (int i = 0; i < kSteps; ++i) {
    // The centre of the circle that best fits the curve at the guess. Moving from it towards the
    // point by that circle's radius lands near the ellipse, and dividing by the radii turns the
    // landing place into the next guess.
    Point evolute{(a * a - b * b) * t.x * t.x * t.x / a, (b * b - a * a) * t.y * t.y * t.y / b};
    Point toCurve{a * t.x - evolute.x, b * t.y - evolute.y};
    Point toPoint = minus(q, evolute);
    float reach = length(toPoint);
    float scale = reach > 0.0f ? length(toCurve) / reach : 0.0f;
    Point next{clamp01((toPoint.x * scale + evolute.x) / a),
               clamp01((toPoint.y * scale + evolute.y) / b)};
    // The clamped guess is no longer of unit length, so it is scaled back; if both parts were
    // clamped to zero the last guess stands.
    float norm = length(next);
    if (norm > 0.0f) t = times(next, 1.0f / norm);
  }
  float d = length({q.x - a * t.x, q.y - b * t.y});
  // The length alone has no sign, so the ellipse's equation tells inside from outside.
  bool inside = (q.x * q.x) / (a * a) + (q.y * q.y) / (b * b) < 1.0f;
  return inside ? -d : d;
}

constexpr float kRoundEllipse = 1.4f;  // the most one radius may exceed the other for the estimate

// Both radii must be above zero, as the ratio and both methods divide by them. Radii 14 and 11
// take the estimate, 15 and 10 the steps.
float ellipseDistance(Point p, Point radii) {
  float stretch = std::max(radii.x, radii.y) / std::min(radii.x, radii.y);
  return stretch <= kRoundEllipse ? roundEllipseDistance(p, radii) : flatEllipseDistance(p, radii);
}

// Measures from the box shrunk by the radius, then takes the radius off, which rounds the corners.
// For half size 50 by 20 and radius 10, the point (60, 0) gives q = (20, -10) and a distance of 20
// - 10 = 10; the centre gives -10 - 10 = -20, the depth to the nearer sides.
float roundedBoxDistance(Point p, Point halfSize, float radius) {
  Point q{std::abs(p.x) - halfSize.x + radius, std::abs(p.y) - halfSize.y + radius};
  Point outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Nearest edge for the size, crossings of a ray for the sign (even-odd).
float polygonDistance(Point p, const std::vector<Point>& v) {
  // Squared distances are compared and one root is taken at the end. The polygon needs at least
  // one corner.
  float nearest = dot(minus(p, v[0]), minus(p, v[0]));
  float sign = 1.0f;
  // j trails i by one and starts at the last corner, so the closing edge is counted too.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Point edge = minus(v[j], v[i]);
    Point w = minus(p, v[i]);
    Point away = minus(w, times(edge, clamp01(dot(w, edge) / dot(edge, edge))));
    nearest = std::min(nearest, dot(away, away));
    bool above = p.y >= v[i].y;
    bool below = p.y < v[j].y;
    bool left = edge.x * w.y > edge.y * w.x;
    // Each edge holds one end's height and not the other's, so a ray through a corner where the
    // outline carries on upwards flips the sign once, not twice. Edges running the other way need
    // the opposite side, hence the two cases.
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(nearest);
}

// Clamping t to the ends makes them round: from (0, 0) to (10, 0), the point (13, 4) measures to
// (10, 0) and gives 5. Equal ends give the distance to that one point, so the segment draws as a
// disc.
float segmentDistance(Point p, Point from, Point to) {
  Point along = minus(to, from);
  Point w = minus(p, from);
  float squared = dot(along, along);
  float t = squared > 0.0f ? clamp01(dot(w, along) / squared) : 0.0f;
  return length(minus(w, times(along, t)));
}

Box polygonBounds(const std::vector<Point>& corners) {
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (Point c : corners) box = unite(box, {c.x, c.y, c.x, c.y});
  return box;
}

}  // namespace

Shape Shape::disc(Point centre, float radius) {
  return Shape(std::make_shared<Node>(Node{Kind::Disc, centre, {}, radius, {}, {}}));
}

Shape Shape::ellipse(Point centre, float radiusX, float radiusY) {
  return Shape(std::make_shared<Node>(Node{Kind::Ellipse, centre, {radiusX, radiusY}, 0, {}, {}}));
}

Shape Shape::rectangle(Box box) { return roundedBox(box, 0.0f); }

Shape Shape::roundedBox(Box box, float radius) {
  Point half{(box.right - box.left) / 2, (box.bottom - box.top) / 2};
  Point centre{box.left + half.x, box.top + half.y};
  // A radius over half the shorter side is cut to it, giving fully round ends: 18 on a box 20 high
  // becomes 10. std::clamp needs its limits in order, so the box must not be inside out.
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  return Shape(std::make_shared<Node>(Node{Kind::RoundedBox, centre, half, r, {}, {}}));
}

Shape Shape::polygon(std::vector<Point> corners) {
  return Shape(std::make_shared<Node>(Node{Kind::Polygon, {}, {}, 0, std::move(corners), {}}));
}

Shape Shape::segment(Point from, Point to, float halfWidth) {
  return Shape(std::make_shared<Node>(Node{Kind::Segment, from, to, halfWidth, {}, {}}));
}

Shape Shape::star(Point centre, float outerRadius, float innerRadius, int tips) {
  std::vector<Point> corners;
  const int count = 2 * tips;
  for (int i = 0; i < count; ++i) {
    // Starts at minus a quarter turn, which is up as y runs down, and steps by half a tip: five
    // tips make ten corners 36 degrees apart, outer and inner in turn.
    float angle = std::numbers::pi_v<float> * (float(i) / float(tips) - 0.5f);
    float radius = i % 2 == 0 ? outerRadius : innerRadius;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return polygon(std::move(corners));
}

Shape Shape::chevron(Point point, float halfWidth, float height, float thickness) {
  // The thickness is measured straight down, not across the arms. With the point at (0, 0), half
  // width 10, height 12 and thickness 4, the notch is at (0, -4) and the arms end between y = -12
  // and -8.
  return polygon({{point.x - halfWidth, point.y - height},
                  {point.x, point.y - thickness},
                  {point.x + halfWidth, point.y - height},
                  {point.x + halfWidth, point.y - height + thickness},
                  {point.x, point.y},
                  {point.x - halfWidth, point.y - height + thickness}});
}

Shape Shape::outline(float width) const {
  // Half the width is kept, as the band reaches that far to either side of the edge.
  return Shape(std::make_shared<Node>(Node{Kind::Outline, {}, {}, width / 2, {}, {*this}}));
}

Shape Shape::grown(float by) const {
  return Shape(std::make_shared<Node>(Node{Kind::Grown, {}, {}, by, {}, {*this}}));
}

Shape Shape::moved(Point by) const {
  return Shape(std::make_shared<Node>(Node{Kind::Moved, by, {}, 0, {}, {*this}}));
}

Shape Shape::within(const Shape& clip) const {
  return Shape(std::make_shared<Node>(Node{Kind::Within, {}, {}, 0, {}, {*this, clip}}));
}

Shape Shape::without(const Shape& hole) const {
  return Shape(std::make_shared<Node>(Node{Kind::Without, {}, {}, 0, {}, {*this, hole}}));
}

Shape Shape::joined(const Shape& other) const {
  return Shape(std::make_shared<Node>(Node{Kind::Joined, {}, {}, 0, {}, {*this, other}}));
}

// Walks the tree down to its primitives, so the cost of a call grows with the number of nodes.
// Combining by max and min may report less than the true distance but not more when the parts are
// exact, which visitBlock relies on to skip whole blocks.
float Shape::distance(Point p) const {
  const Node& n = *node_;
  switch (n.kind) {
    case Kind::Disc:
      return length(minus(p, n.a)) - n.size;
    case Kind::Ellipse:
      return ellipseDistance(minus(p, n.a), n.b);
    case Kind::RoundedBox:
      return roundedBoxDistance(minus(p, n.a), n.b, n.size);
    case Kind::Polygon:
      return polygonDistance(p, n.corners);
    case Kind::Segment:
      return segmentDistance(p, n.a, n.b) - n.size;
    case Kind::Outline:
      return std::abs(n.parts[0].distance(p)) - n.size;
    case Kind::Grown:
      return n.parts[0].distance(p) - n.size;
    case Kind::Moved:
      // Moving the shape one way is the same as reading it at a point moved the other way.
      return n.parts[0].distance(minus(p, n.a));
    case Kind::Within:
      // Inside both only if the larger distance is negative: 10 deep in the shape but 3 outside
      // the clip gives 3.
      return std::max(n.parts[0].distance(p), n.parts[1].distance(p));
    case Kind::Without:
      // Negating the hole's distance swaps its inside and outside, so this is a clip to all that
      // lies around the hole.
      return std::max(n.parts[0].distance(p), -n.parts[1].distance(p));
    case Kind::Joined:
      return std::min(n.parts[0].distance(p), n.parts[1].distance(p));
  }
  return 0.0f;
}

Box Shape::bounds() const {
  const Node& n = *node_;
  switch (n.kind) {
    case Kind::Disc:
      return {n.a.x - n.size, n.a.y - n.size, n.a.x + n.size, n.a.y + n.size};
    case Kind::Ellipse:
    case Kind::RoundedBox:
      return {n.a.x - n.b.x, n.a.y - n.b.y, n.a.x + n.b.x, n.a.y + n.b.y};
    case Kind::Polygon:
      return polygonBounds(n.corners);
    case Kind::Segment:
      return widened(polygonBounds({n.a, n.b}), n.size);
    case Kind::Outline:
    case Kind::Grown:
      // Shrinking leaves the box as it was: looser than need be, but still holding the whole
      // shape. The size of an outline is already half its width.
      return widened(n.parts[0].bounds(), std::max(n.size, 0.0f));
    case Kind::Moved: {
      Box box = n.parts[0].bounds();
      return {box.left + n.a.x, box.top + n.a.y, box.right + n.a.x, box.bottom + n.a.y};
    }
    case Kind::Within:
      return intersect(n.parts[0].bounds(), n.parts[1].bounds());
    case Kind::Without:
      // A hole can only take away, so the first shape's box still holds what is left.
      return n.parts[0].bounds();
    case Kind::Joined:
      return unite(n.parts[0].bounds(), n.parts[1].bounds());
  }
  return {};
}

// --- Paint ------------------------------------------------------------------------------

namespace {

constexpr int kGradientSteps = Paint::kSteps;

// Between two stops the premultiplied colours mix, so a colour fading to clear stays that colour
// as it fades instead of greying towards the clear stop's black.
engine::Color mixed(const engine::Color& a, const engine::Color& b, float f) {
  float alpha = a.a + (b.a - a.a) * f;
  // Nothing is left to divide by, so the first colour is kept with no alpha.
  if (alpha <= 0.0f) return {a.r, a.g, a.b, 0.0f};
  auto mixChannel = [&](float ca, float cb) {
    // Premultiplied values are mixed, then divided by the mixed alpha. Halfway from opaque white
    // to clear black: (1 + (0 - 1) * 0.5) / 0.5 = 1, still white at alpha 0.5.
    return (ca * a.a + (cb * b.a - ca * a.a) * f) / alpha;
  };
  return {mixChannel(a.r, b.r), mixChannel(a.g, b.g), mixChannel(a.b, b.b), alpha};
}

// Needs at least one stop. Before the first and after the last their own colours hold.
engine::Color colourAlong(const std::vector<Stop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const Stop& low = stops[i - 1];
    const Stop& high = stops[i];
    // Settles on the first stop at or past t, which relies on the rising order. Two stops at the
    // same place make a hard step: the first colour at that point, the second just after it.
    if (t > high.at) continue;
    float span = high.at - low.at;
    return mixed(low.colour, high.colour, span > 0.0f ? (t - low.at) / span : 1.0f);
  }
  return stops.back().colour;
}

std::vector<engine::Color> gradientTable(const std::vector<Stop>& stops) {
  std::vector<engine::Color> table(kGradientSteps);
  for (int i = 0; i < kGradientSteps; ++i) {
    // Dividing by one less than the count puts the first entry at 0 and the last at exactly 1,
    // matching the rounding in Paint::at.
    table[std::size_t(i)] = colourAlong(stops, float(i) / float(kGradientSteps - 1));
  }
  return table;
}

}  // namespace

// One entry is enough, as Paint::at returns the front of the table for a solid colour.
Paint::Paint(engine::Color solid) : table_{solid} {}

Paint::Paint(Kind kind, Point origin, Point axis, const std::vector<Stop>& stops)
    : kind_(kind), origin_(origin), axis_(axis), table_(gradientTable(stops)) {}

Paint Paint::linear(Point from, Point to, const std::vector<Stop>& stops) {
  Point along = minus(to, from);
  float squared = dot(along, along);
  // Dividing by the squared length makes the dot product run from 0 at the start to 1 at the end:
  // from (0, 0) to (0, 50) the axis is (0, 0.02), and y = 25 gives 0.5. Equal ends give a zero
  // axis, so the whole fill takes the table's first colour.
  Point axis = squared > 0.0f ? times(along, 1.0f / squared) : Point{};
  return Paint(Kind::Linear, from, axis, stops);
}

Paint Paint::radial(Point centre, float radius, const std::vector<Stop>& stops) {
  // Only the axis's x is used, as one over the radius; a radius of zero or less paints the table's
  // first colour throughout.
  return Paint(Kind::Radial, centre, {radius > 0.0f ? 1.0f / radius : 0.0f, 0.0f}, stops);
}

// --- The canvas -------------------------------------------------------------------------

namespace {

constexpr float kChannelMax = 255.0f;

// The share of a pixel a shape covers, from the distance of the pixel's centre to the edge:
// nothing from half a pixel outside, all of it from half a pixel inside.
constexpr float kEdgeReach = 0.5f;
// Takes pixels, not drawing units: a centre 0.2 outside the edge is covered by 0.3.
float edgeCoverage(float distance) { return clamp01(kEdgeReach - distance); }

// An S-curve instead of a straight ramp, so a glow has no visible line where it starts or ends.
// With softness 8, a point 2 outside has t = 0.25 and a share of about 0.16. The softness must be
// above zero, as it divides.
float softCoverage(float distance, float softness) {
  float t = clamp01(0.5f - distance / softness);
  return t * t * (3.0f - 2.0f * t);
}

// A well-mixed integer hash of a pixel and a seed, mapped to -1..1.
float speck(int x, int y, std::uint32_t seed) {
  constexpr std::uint32_t kRowPrime = 0x27D4EB2DU;
  constexpr std::uint32_t kColumnPrime = 0x165667B1U;
  constexpr std::uint32_t kMix = 0x85EBCA6BU;
  constexpr int kShift = 15;
  // Unsigned arithmetic wraps by definition, so a pixel and seed give the same hash everywhere.
  std::uint32_t h = seed ^ (std::uint32_t(x) * kColumnPrime) ^ (std::uint32_t(y) * kRowPrime);
  h = (h ^ (h >> kShift)) * kMix;
  h ^= h >> kShift;
  constexpr float kScale = 1.0f / 4294967295.0f;
  return float(h) * kScale * 2.0f - 1.0f;
}

// Rounds to the nearest level, 0.5 becoming 128. The clamp keeps the result within eight bits, so
// packed channels cannot spill into each other.
std::uint32_t channel(float v) { return std::uint32_t(clamp01(v) * kChannelMax + 0.5f); }

}  // namespace

// The scale must not be zero, as drawingPoint divides by it, and neither side may be negative, as
// both are cast to unsigned for the pixel count.
Canvas::Canvas(int width, int height, float scale)
    : width_(width),
      height_(height),
      scale_(scale),
      pixels_(std::size_t(width) * std::size_t(height)) {}

Point Canvas::drawingPoint(float x, float y) const { return {x / scale_, y / scale_}; }

// Shapes are visited in square blocks, halved down to a few pixels. A distance never exceeds the
// true one by much, so a block whose centre lies far enough from the edge is wholly inside or
// wholly outside, and its pixels need no distance of their own; only the blocks along an edge
// are read pixel by pixel, which keeps large pictures quick to make.
constexpr int kLargestBlock = 32;
// The largest size halves evenly down to this one, 32, 16, 8, 4, so the quarters tile a block with
// no gap or overlap.
constexpr int kSmallestBlock = 4;
constexpr float kBlockMargin = 1.5f * 0.7072f;  // half a diagonal per side, with room to spare

template <class Coverage, class Visit>
void Canvas::visitBlock(const Shape& shape, const Block& block, float reach, Coverage& coverage,
                        Visit& paintPixel) {
  const int right = std::min(block.clip.right, block.x + block.size);
  const int bottom = std::min(block.clip.bottom, block.y + block.size);
  if (block.x >= right || block.y >= bottom) return;
  // Measured at the middle of the part within the clip, while the margin below keeps the full
  // block size; a block cut by the clip is thus judged with room to spare.
  float d = shape.distance(drawingPoint(float(block.x + right) / 2, float(block.y + bottom) / 2)) *
            scale_;
  // For a plain fill a block of 32 has a margin of about 34.4 pixels, one of 4 about 4.7. Deeper
  // than that its pixels are wholly covered, and further out they are untouched.
  float margin = reach + kBlockMargin * float(block.size);
  if (d > margin) return;
  bool inside = d < -margin;
  if (!inside && block.size > kSmallestBlock) {
    int half = block.size / 2;
    for (int i = 0; i < 4; ++i) {
      // i counts the quarters left to right, then top to bottom; those starting past the clip
      // return at once.
      Block part{block.x + half * (i % 2), block.y + half * (i / 2), half, block.clip};
      visitBlock(shape, part, reach, coverage, paintPixel);
    }
    return;
  }
  for (int y = block.y; y < bottom; ++y) {
    for (int x = block.x; x < right; ++x) {
      Point centre = drawingPoint(float(x) + 0.5f, float(y) + 0.5f);
      float share = inside ? 1.0f : coverage(shape.distance(centre) * scale_);
      if (share > 0.0f) paintPixel(at(x, y), centre, share);
    }
  }
}

template <class Coverage, class Visit>
void Canvas::visit(const Shape& shape, float reach, Coverage coverage, Visit paintPixel) {
  Box drawn = shape.bounds();
  // Widened by the reach, as an edge still gives some coverage that far outside the shape's own
  // box.
  Box box = widened(
      {drawn.left * scale_, drawn.top * scale_, drawn.right * scale_, drawn.bottom * scale_},
      reach);
  // Right and bottom are exclusive, and at most the canvas's size, which keeps every pixel index
  // in range along with the starts at zero below.
  Clip clip{std::min(width_, int(std::ceil(box.right))),
            std::min(height_, int(std::ceil(box.bottom)))};
  // Blocks do not overlap, so each pixel is painted at most once per call; a second visit would
  // blend the paint twice.
  for (int y = std::max(0, int(std::floor(box.top))); y < clip.bottom; y += kLargestBlock) {
    for (int x = std::max(0, int(std::floor(box.left))); x < clip.right; x += kLargestBlock) {
      visitBlock(shape, {x, y, kLargestBlock, clip}, reach, coverage, paintPixel);
    }
  }
}

template <class Coverage>
void Canvas::cover(const Shape& shape, const Paint& paint, float reach, Coverage coverage) {
  const bool solid = paint.isSolid();
  // Read once for a solid paint, which spares a lookup per pixel; a gradient is read at each
  // pixel's centre instead.
  const engine::Color flat = paint.at({});
  visit(shape, reach, coverage, [&](Premultiplied& p, Point centre, float share) {
    engine::Color c = solid ? flat : paint.at(centre);
    float alpha = c.a * share;
    float keep = 1.0f - alpha;
    // The colour is multiplied by its alpha as it goes in, and what lies beneath keeps the rest:
    // white at half coverage over opaque black gives 0.5 in each colour and stays opaque.
    p = {c.r * alpha + p.r * keep, c.g * alpha + p.g * keep, c.b * alpha + p.b * keep,
         alpha + p.a * keep};
  });
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
  cover(shape, paint, kEdgeReach, [](float d) { return edgeCoverage(d); });
}

void Canvas::fillSoft(const Shape& shape, const Paint& paint, float softness) {
  const float pixels = softness * scale_;
  // The fade is centred on the edge, so it reaches half the softness to either side.
  cover(shape, paint, pixels / 2, [pixels](float d) { return softCoverage(d, pixels); });
}

void Canvas::shadow(const Shape& shape, Point offset, float blur, engine::Color colour) {
  // Blur is the full width of the fade, so the shadow spreads half of it beyond the moved shape.
  fillSoft(shape.moved(offset), colour, blur);
}

void Canvas::grain(const Shape& where, float strength, std::uint32_t seed) {
  visit(
      where, kEdgeReach, [](float d) { return edgeCoverage(d); },
      [&](Premultiplied& p, Point centre, float share) {
        // Scaling the centre back gives the pixel's index plus a half, so small rounding errors
        // still truncate to the right index. At strength 0.1 the factor lies between 0.9 and 1.1.
        float f =
            1.0f + strength * share * speck(int(centre.x * scale_), int(centre.y * scale_), seed);
        // A premultiplied channel above its alpha would be brighter than full colour, so
        // brightening stops there. Clear pixels stay clear.
        p = {std::min(p.r * f, p.a), std::min(p.g * f, p.a), std::min(p.b * f, p.a), p.a};
      });
}

void Canvas::multiply(engine::Color tint) {
  // With alpha unchanged, scaling the premultiplied colour is the same as scaling the straight
  // one. The tint's own alpha is not used.
  for (Premultiplied& p : pixels_) p = {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a};
}

engine::Color Canvas::pixel(int x, int y) const {
  // x and y must lie on the canvas, as nothing checks them here.
  const Premultiplied& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  if (p.a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  float unmultiply = 1.0f / p.a;
  return {p.r * unmultiply, p.g * unmultiply, p.b * unmultiply, p.a};
}

// Straight 8-bit channels; the pass runs over every pixel, so it is kept free of calls.
void Canvas::pack(std::vector<std::uint32_t>& out) const {
  out.reserve(pixels_.size());
  for (const Premultiplied& p : pixels_) {
    float unmultiply = p.a > 0.0f ? 1.0f / p.a : 0.0f;
    // Red goes in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. Values are
    // appended, so the list must come in empty for bleed's indices to fit.
    out.push_back(channel(p.r * unmultiply) << 24 | channel(p.g * unmultiply) << 16 |
                  channel(p.b * unmultiply) << 8 | channel(p.a));
  }
}

// Each clear pixel takes the colour, not the alpha, of its first covered neighbour.
void Canvas::bleed(std::uint32_t* out) const {
  constexpr std::uint32_t kAlpha = 0xFFU;
  const std::size_t w = std::size_t(width_);
  const std::size_t h = std::size_t(height_);
  for (std::size_t y = 0; y < h; ++y) {
    std::uint32_t* row = out + y * w;
    for (std::size_t x = 0; x < w; ++x) {
      // Works in place without spreading further than one pixel: a pixel that has taken a colour
      // keeps zero alpha, so the next one does not count it as covered.
      if ((row[x] & kAlpha) != 0) continue;
      std::uint32_t from = 0;
      if (x + 1 < w && (row[x + 1] & kAlpha) != 0) {
        from = row[x + 1];
      } else if (x > 0 && (row[x - 1] & kAlpha) != 0) {
        from = row[x - 1];
      } else if (y + 1 < h && (row[x + w] & kAlpha) != 0) {
        from = row[x + w];
      } else if (y > 0 && (row[x - w] & kAlpha) != 0) {
        from = row[x - w];
      }
      // With no covered neighbour this stores zero, clear black.
      row[x] = from & ~kAlpha;
    }
  }
}

std::vector<std::uint32_t> Canvas::finishedPixels() const {
  std::vector<std::uint32_t> pixels;
  // Packing comes first, as bleed reads and writes the packed values and judges a pixel clear by
  // its 8-bit alpha.
  pack(pixels);
  bleed(pixels.data());
  return pixels;
}

// Packs the canvas as it stands now and leaves it unchanged, so drawing can go on afterwards.
engine::Picture Canvas::finish(std::string name) const {
  return std::make_shared<const engine::PictureData>(std::move(name), width_, height_,
                                                     finishedPixels());
}

engine::Picture drawnWhenAsked(std::string name, CanvasSize size,
                               std::function<void(Canvas&)> draw) {
  return engine::PictureData::drawnWhenAsked(std::move(name), size.width, size.height,
                                             [size, draw = std::move(draw)] {
                                               // The canvas lives only within this call, so its
                                               // four floats a pixel are freed once the packed
                                               // pixels are returned.
                                               Canvas canvas(size.width, size.height, size.scale);
                                               draw(canvas);
                                               return canvas.finishedPixels();
                                             });
}

}  // namespace art
