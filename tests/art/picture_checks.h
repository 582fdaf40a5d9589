#pragma once

#include <cstdint>

#include "engine/assets.h"
#include "engine/math.h"

// Reading pictures the way a player sees them: a pixel's colour, how covered it is, how alike
// two pictures are.
namespace art::testing {

inline engine::Color colourAt(const engine::PictureData& p, int x, int y) {
  std::uint32_t v = p.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                               static_cast<std::size_t>(x)];
  constexpr float kMax = 255.0f;
  return {float((v >> 24) & 0xFFU) / kMax, float((v >> 16) & 0xFFU) / kMax,
          float((v >> 8) & 0xFFU) / kMax, float(v & 0xFFU) / kMax};
}

// At a fraction of the picture's width and height.
inline engine::Color colourAtShare(const engine::PictureData& p, float x, float y) {
  return colourAt(p, static_cast<int>(x * float(p.width)), static_cast<int>(y * float(p.height)));
}

inline float brightness(engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }

// The mean difference of all channels, 0 for equal pictures and 1 for opposites.
inline float difference(const engine::PictureData& a, const engine::PictureData& b) {
  if (a.pixels().size() != b.pixels().size()) return 1.0f;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      int ca = int((a.pixels()[i] >> shift) & 0xFFU);
      int cb = int((b.pixels()[i] >> shift) & 0xFFU);
      sum += std::abs(ca - cb);
    }
  }
  return float(sum / (255.0 * 4.0 * double(a.pixels().size())));
}

}  // namespace art::testing
