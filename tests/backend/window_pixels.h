#pragma once

// Comparing what a window shows with what the scene draws, on whole boxes of pixels: two
// renderers blend and scale a little differently, so nothing is compared pixel for pixel exactly.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend/ppm_image.h"
#include "backend/sdl/screenshot.h"
#include "engine/render/screen_space.h"
#include "engine/runtime.h"

namespace xvfb {

using engine::ScreenRect;

// Summed over the three channels.
inline constexpr int kColourTolerance = 24;
inline constexpr double kMostly = 0.5;
// Pictures scaled by two renderers differ along their edges, so likeness leaves out a rim.
inline constexpr int kRim = 4;
inline constexpr double kAlike = 0.99;

inline bool sameColour(ppm::Rgb a, ppm::Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= kColourTolerance;
}

// Visits the pixels of the box that lie in the image, shrunk by the inset on each side.
template <class Visit>
void forEachPixel(const ppm::Image& image, const engine::ScreenRect& rect, int inset, Visit visit) {
  int top = std::max(0, int(rect.y) + inset);
  int bottom = std::min(image.height, int(rect.y + rect.height) - inset);
  int left = std::max(0, int(rect.x) + inset);
  int right = std::min(image.width, int(rect.x + rect.width) - inset);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) visit(x, y);
  }
}

template <class Test>
double shareOf(const ppm::Image& image, const engine::ScreenRect& rect, Test test) {
  int passed = 0;
  int all = 0;
  forEachPixel(image, rect, 0, [&](int x, int y) {
    ++all;
    passed += test(image.at(x, y)) ? 1 : 0;
  });
  return all > 0 ? double(passed) / all : 0.0;
}

// Something other than the bare background is drawn over most of the box.
inline bool drawnOver(const ppm::Image& image, const engine::ScreenRect& rect,
                      ppm::Rgb background) {
  return shareOf(image, rect, [&](ppm::Rgb p) { return !sameColour(p, background); }) > kMostly;
}

inline bool bare(const ppm::Image& image, const engine::ScreenRect& rect, ppm::Rgb background) {
  return shareOf(image, rect, [&](ppm::Rgb p) { return sameColour(p, background); }) > kMostly;
}

inline ppm::Rgb meanOf(const ppm::Image& image, const engine::ScreenRect& rect) {
  long sums[3] = {0, 0, 0};
  long count = 0;
  forEachPixel(image, rect, 0, [&](int x, int y) {
    ppm::Rgb p = image.at(x, y);
    sums[0] += p.r;
    sums[1] += p.g;
    sums[2] += p.b;
    ++count;
  });
  if (count == 0) return {};
  return {int(sums[0] / count), int(sums[1] / count), int(sums[2] / count)};
}

// The share of the box's pixels (inside its rim) that look alike in both images.
inline double likeness(const ppm::Image& a, const ppm::Image& b, const engine::ScreenRect& rect) {
  int alike = 0;
  int all = 0;
  forEachPixel(a, rect, kRim, [&](int x, int y) {
    ++all;
    alike += sameColour(a.at(x, y), b.at(x, y)) ? 1 : 0;
  });
  return all > 0 ? double(alike) / all : 0.0;
}

// What the desktop's drawing makes of the runtime's frame (black where it cannot draw).
inline ppm::Image imageOf(engine::Runtime& runtime) {
  const int width = runtime.screen().width;
  const int height = runtime.screen().height;
  ppm::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
  std::string error;
  desktop::SurfacePtr surface = desktop::renderToSurface(runtime, error);
  if (!surface) return image;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = pixels + y * surface->pitch + x * 4;
      std::copy(p, p + 3, image.bytes.begin() + long((std::size_t(y) * width + x) * 3));
    }
  }
  return image;
}

inline std::string describe(ppm::Rgb c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

}  // namespace xvfb
