#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// An orthographic camera: its view is 2 * orthographicSize world units high and as wide as the
// screen's shape makes it.
class Camera : public Component {
 public:
  std::string_view typeName() const override { return "Camera"; }

  float orthographicSize = 5.0f;
  // The point of the view, as shares of its width and height from its bottom-left corner, that
  // sits at the camera's position: the centre by default. A view hung by its bottom edge keeps
  // what stands along that edge in place when the size changes with the screen.
  Vec2 pivot{0.5f, 0.5f};
  Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
