#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// An orthographic camera: it shows orthographicSize world units above and below its centre.
class Camera : public Component {
 public:
  std::string_view typeName() const override { return "Camera"; }

  float orthographicSize = 5.0f;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
