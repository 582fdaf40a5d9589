#pragma once

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A picture in the world, tinted by its colour, drawn at the object's transform. Its size is in
// world units; higher orders draw on top.
class SpriteRenderer : public Component {
 public:
  std::string_view typeName() const override { return "SpriteRenderer"; }

  Picture picture;
  Color color = colors::white;
  Vec2 size{1.0f, 1.0f};
  int order = 0;
};

}  // namespace engine
