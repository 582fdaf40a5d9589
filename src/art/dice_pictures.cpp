#include "art/dice_pictures.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace art {

namespace {

using Pixel = std::uint32_t;  // 0xRRGGBBAA

constexpr Pixel kClear = 0x00000000;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kIvory = 0xF6EFD9FF;
constexpr Pixel kPipBlack = 0x1A1A1AFF;
constexpr Pixel kPipRed = 0x8E1B1BFF;
constexpr Pixel kCupBrown = 0x6B3E1FFF;
constexpr Pixel kCupRim = 0x9A6235FF;

constexpr int kRolledDieSize = 96;
constexpr int kBoardDieSize = 72;
constexpr int kCupWidth = 160;
constexpr int kCupHeight = 180;
constexpr int kShapeSize = 64;

// Proportions of a die face and of the cup, as fractions of the picture's size.
constexpr float kCornerRadius = 0.16f;
constexpr float kPipSpacing = 0.27f;
constexpr float kPipRadius = 0.09f;
constexpr float kCupTaper = 0.12f;
constexpr float kCupRimDepth = 0.1f;

// A picture being drawn: straight RGBA rows, top row first.
class Sketch {
 public:
  Sketch(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), kClear) {}

  template <class Inside>
  void fill(Pixel colour, Inside inside) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (inside(float(x) + 0.5f, float(y) + 0.5f)) at(x, y) = colour;
      }
    }
  }

  void disc(float cx, float cy, float radius, Pixel colour) {
    fill(colour, [=](float x, float y) {
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    });
  }

  // A square of the whole picture with corners rounded by the radius.
  void roundedSquare(float radius, Pixel colour) {
    const float w = float(width_);
    const float h = float(height_);
    fill(colour, [=](float x, float y) {
      const float dx = x < radius ? radius - x : (x > w - radius ? x - (w - radius) : 0.0f);
      const float dy = y < radius ? radius - y : (y > h - radius ? y - (h - radius) : 0.0f);
      return dx * dx + dy * dy <= radius * radius;
    });
  }

  engine::Picture finish(std::string name) {
    auto data = std::make_shared<engine::PictureData>();
    data->name = std::move(name);
    data->width = width_;
    data->height = height_;
    data->pixels = std::move(pixels_);
    return data;
  }

 private:
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

// Pips on a 3 × 3 grid, column and row 0..2, for one to six pips.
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

engine::Picture dieFace(const std::string& set, int size, Pixel body, Pixel pip, int face) {
  Sketch sketch(size, size);
  const float unit = float(size);
  sketch.roundedSquare(unit * kCornerRadius, body);
  const float spacing = unit * kPipSpacing;
  const float first = unit * 0.5f - spacing;
  for (const Pip& p : kPipLayouts[static_cast<std::size_t>(face)]) {
    sketch.disc(first + spacing * float(p.column), first + spacing * float(p.row),
                unit * kPipRadius, pip);
  }
  return sketch.finish(set + std::to_string(face + 1));
}

std::vector<engine::Picture> dieFaces(const std::string& set, int size, Pixel body, Pixel pip) {
  std::vector<engine::Picture> faces;
  for (int face = 0; face < int(kPipLayouts.size()); ++face) {
    faces.push_back(dieFace(set, size, body, pip, face));
  }
  return faces;
}

engine::Picture drawCup() {
  Sketch sketch(kCupWidth, kCupHeight);
  const float w = float(kCupWidth);
  const float h = float(kCupHeight);
  // Wider at the mouth (top) than at the base, as a leather cup stands on the table.
  sketch.fill(kCupBrown, [=](float x, float y) {
    const float inset = w * kCupTaper * (y / h);
    return x >= inset && x <= w - inset;
  });
  sketch.fill(kCupRim, [=](float, float y) { return y < h * kCupRimDepth; });
  return sketch.finish("Cup");
}

engine::Picture drawSquare() {
  Sketch sketch(kShapeSize, kShapeSize);
  sketch.fill(kWhite, [](float, float) { return true; });
  return sketch.finish("Square");
}

engine::Picture drawDisc() {
  Sketch sketch(kShapeSize, kShapeSize);
  const float half = float(kShapeSize) / 2;
  sketch.disc(half, half, half, kWhite);
  return sketch.finish("Disc");
}

}  // namespace

const std::vector<engine::Picture>& rolledDieFaces() {
  static const std::vector<engine::Picture> faces =
      dieFaces("Die", kRolledDieSize, kWhite, kPipBlack);
  return faces;
}

const std::vector<engine::Picture>& boardDieFaces() {
  static const std::vector<engine::Picture> faces =
      dieFaces("BoardDie", kBoardDieSize, kIvory, kPipRed);
  return faces;
}

const engine::Picture& cupPicture() {
  static const engine::Picture cup = drawCup();
  return cup;
}

const engine::Picture& plainSquare() {
  static const engine::Picture square = drawSquare();
  return square;
}

const engine::Picture& plainDisc() {
  static const engine::Picture disc = drawDisc();
  return disc;
}

}  // namespace art
