#pragma once

#include <SDL.h>

#include <cstdint>

// Reading back what the drawing put on an RGBA32 surface (bytes R, G, B, A).
namespace desktop::pixels {

struct Rgba {
  int r, g, b, a;
};

inline Rgba pixelAt(const SDL_Surface& surface, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline bool reddish(Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; }
inline bool whitish(Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }
inline bool darkish(Rgba p) { return p.r < 80 && p.g < 80 && p.b < 80; }

// How many pixels of the box from (x0, y0) up to (x1, y1) pass the test.
template <class Test>
int countIn(const SDL_Surface& surface, int x0, int x1, int y0, int y1, Test test) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += test(pixelAt(surface, x, y)) ? 1 : 0;
  }
  return count;
}

// The first and last column (or row) of the box holding a pixel that passes; -1 for none.
struct Span {
  int first = -1;
  int last = -1;
  int length() const { return first < 0 ? 0 : last - first + 1; }
};

template <class Test>
Span columnsWith(const SDL_Surface& surface, int x0, int x1, int y0, int y1, Test test) {
  Span span;
  for (int x = x0; x < x1; ++x) {
    if (countIn(surface, x, x + 1, y0, y1, test) == 0) continue;
    if (span.first < 0) span.first = x;
    span.last = x;
  }
  return span;
}

template <class Test>
Span rowsWith(const SDL_Surface& surface, int x0, int x1, int y0, int y1, Test test) {
  Span span;
  for (int y = y0; y < y1; ++y) {
    if (countIn(surface, x0, x1, y, y + 1, test) == 0) continue;
    if (span.first < 0) span.first = y;
    span.last = y;
  }
  return span;
}

}  // namespace desktop::pixels
