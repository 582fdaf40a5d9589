#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// The root of a user interface, drawn over the world in screen space. The scaler maps the
// reference resolution onto the screen; its weight blends fitting the width (0) or the height (1).
class Canvas : public Component {
 public:
  std::string_view typeName() const override { return "Canvas"; }

  int sortOrder = 0;
};

class CanvasScaler : public Component {
 public:
  std::string_view typeName() const override { return "CanvasScaler"; }

  Vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;

  // Canvas units to screen pixels for a screen of that size.
  float scaleFor(int screenWidth, int screenHeight) const;
};

// What a scaler with that reference and weight makes of a canvas unit on a screen of that size,
// for a scene that lays itself out before its scaler is set.
float canvasScale(Vec2 referenceResolution, float matchWidthOrHeight, int screenWidth,
                  int screenHeight);

}  // namespace engine
