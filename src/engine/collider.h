#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A 2D box that receives pointer releases while it is enabled; its size is in local units,
// centred on the object.
class Collider2D : public Component {
 public:
  explicit Collider2D(Vec2 boxSize = {1.0f, 1.0f}) : size(boxSize) {}
  std::string_view typeName() const override { return "Collider2D"; }

  Vec2 size;
};

}  // namespace engine
