#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"

// A small software raster for the pictures the game draws at start-up. Shapes are signed
// distances, so every edge gets the same anti-aliasing and an outline, a shadow or a glow is the
// same shape read at another threshold. Coordinates are drawing units, y down, one pixel each
// unless a canvas is given a scale; pixel (x, y) covers x..x+1. Colours are straight alpha; the
// canvas blends premultiplied inside, where "over" is exact. Everything is deterministic: the
// same calls give the same pixels on every machine.
namespace art {

using Point = engine::Vec2;

struct Box {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// A region of the plane, by its signed distance: negative inside, zero on the edge.
class Shape {
 public:
  static Shape disc(Point centre, float radius);
  static Shape ellipse(Point centre, float radiusX, float radiusY);
  static Shape rectangle(Box box);
  static Shape roundedBox(Box box, float radius);
  // Corners in order, either way round; it may be concave.
  static Shape polygon(std::vector<Point> corners);
  // A thick line with round ends.
  static Shape segment(Point from, Point to, float halfWidth);
  // Tips points up from the centre.
  static Shape star(Point centre, float outerRadius, float innerRadius, int tips);
  // A V opening downwards with its point at the bottom, as drawn on ribbons and rank badges.
  static Shape chevron(Point point, float halfWidth, float height, float thickness);

  // The band of the given width centred on this shape's edge.
  Shape outline(float width) const;
  // Grown outwards by a distance (negative shrinks); corners come out rounded.
  Shape grown(float by) const;
  Shape moved(Point by) const;
  Shape within(const Shape& clip) const;
  Shape without(const Shape& hole) const;
  Shape joined(const Shape& other) const;

  float distance(Point p) const;
  // A box outside which the distance is positive.
  Box bounds() const;

  struct Node;

 private:
  explicit Shape(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  std::shared_ptr<const Node> node_;
};

struct Stop {
  float at = 0.0f;  // 0..1 along the gradient
  engine::Color colour;
};

// What a shape is filled with: one colour, or a gradient between stops given in rising order.
class Paint {
 public:
  // A colour is a paint, so a fill takes either.
  Paint(engine::Color solid);
  static Paint linear(Point from, Point to, const std::vector<Stop>& stops);
  // The colour at the centre, fading to the last stop at the radius and beyond.
  static Paint radial(Point centre, float radius, const std::vector<Stop>& stops);

  engine::Color at(Point p) const;
  bool isSolid() const { return kind_ == Kind::Solid; }

  // A gradient is looked up in a table of this many steps over 0..1, fine enough that
  // neighbouring steps differ by less than one level of the picture's 8-bit channels.
  static constexpr int kSteps = 256;

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint(Kind kind, Point origin, Point axis, const std::vector<Stop>& stops);
  float progress(Point p) const;

  Kind kind_ = Kind::Solid;
  // Progress along a linear gradient is the offset from its start dotted with the axis; along
  // a radial one, the distance from the centre times the axis's x.
  Point origin_;
  Point axis_;
  std::vector<engine::Color> table_;  // the colours from start to end, in even steps
};

// A picture being drawn. It starts transparent; each fill lays paint over what is there. Shapes
// are given in drawing units, `scale` pixels each, so a picture laid out at one size can be
// drawn at another; edges stay one pixel soft whatever the scale.
class Canvas {
 public:
  Canvas(int width, int height, float scale = 1.0f);

  int width() const { return width_; }
  int height() const { return height_; }

  // Edges anti-aliased over one pixel.
  void fill(const Shape& shape, const Paint& paint);
  // Edges faded over `softness` drawing units, centred on the shape's edge: glows, soft light.
  void fillSoft(const Shape& shape, const Paint& paint, float softness);
  // The shape's blurred shadow, offset from it, to be drawn before the shape itself.
  void shadow(const Shape& shape, Point offset, float blur, engine::Color colour);
  // Lighter and darker specks over the shape, as felt, leather or wood have, of the given
  // strength (0..1). The seed picks the pattern.
  void grain(const Shape& where, float strength, std::uint32_t seed);

  // Every pixel's colour times the tint, alpha kept: one picture drawn in greys gives many in
  // colour.
  void multiply(engine::Color tint);

  // Straight alpha.
  engine::Color pixel(int x, int y) const;
  // Fully transparent pixels take the colour of a covered neighbour, so a texture filter that
  // mixes neighbours does not darken the edges.
  engine::Picture finish(std::string name) const;
  std::vector<std::uint32_t> finishedPixels() const;

 private:
  struct Premultiplied {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
  };

  // Calls paintPixel(pixel, centre, share) for each pixel the shape covers a share of; coverage
  // maps a distance to that share and is 0 from `reach` outside, 1 from `reach` inside.
  template <class Coverage, class Visit>
  void visit(const Shape& shape, float reach, Coverage coverage, Visit paintPixel);
  struct Clip {
    int right;
    int bottom;
  };
  struct Block {
    int x;
    int y;
    int size;
    Clip clip;
  };
  template <class Coverage, class Visit>
  void visitBlock(const Shape& shape, const Block& block, float reach, Coverage& coverage,
                  Visit& paintPixel);
  template <class Coverage>
  void cover(const Shape& shape, const Paint& paint, float reach, Coverage coverage);
  void pack(std::vector<std::uint32_t>& out) const;
  void bleed(std::uint32_t* out) const;
  Premultiplied& at(int x, int y) {
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  }

  Point drawingPoint(float x, float y) const;

  int width_;
  int height_;
  float scale_;
  std::vector<Premultiplied> pixels_;
};

// The size of a picture's canvas: its pixels, and the pixels per drawing unit.
struct CanvasSize {
  int width = 0;
  int height = 0;
  float scale = 1.0f;
};

// A picture drawn by `draw` on a fresh canvas of that size the first time anything asks for its
// pixels (engine::PictureData::pixels), on whichever thread asks first: a headless run never
// draws it, and a window only when it shows it. What `draw` needs it must hold by value, or
// refer to what lives as long as the program.
engine::Picture drawnWhenAsked(std::string name, CanvasSize size,
                               std::function<void(Canvas&)> draw);

// Inline: a fill asks for the paint of every pixel it covers.
inline float Paint::progress(Point p) const {
  float dx = p.x - origin_.x;
  float dy = p.y - origin_.y;
  switch (kind_) {
    case Kind::Solid:
      return 0.0f;
    case Kind::Linear:
      return dx * axis_.x + dy * axis_.y;
    case Kind::Radial:
      return std::sqrt(dx * dx + dy * dy) * axis_.x;
  }
  return 0.0f;
}

inline engine::Color Paint::at(Point p) const {
  if (kind_ == Kind::Solid) return table_.front();
  float t = std::min(std::max(progress(p), 0.0f), 1.0f);
  return table_[std::size_t(t * float(kSteps - 1) + 0.5f)];
}

}  // namespace art
