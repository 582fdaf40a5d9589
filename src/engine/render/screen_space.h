#pragma once

namespace engine {

// Screen pixels, from the top-left corner, y growing downwards.
struct ScreenPoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  ScreenPoint centre() const { return {x + width / 2, y + height / 2}; }
  bool contains(ScreenPoint p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

}  // namespace engine
