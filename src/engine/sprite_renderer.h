#pragma once

#include <vector>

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

  // A colour the game gives the sprite to say something, and the tint that says it on this
  // sprite's picture and background: the game keeps its colour, the scene chooses the look.
  struct ShownColor {
    Color given;
    Color drawn;
  };
  std::vector<ShownColor> shownColors;

  // The tint the sprite is drawn with.
  Color drawnColor() const {
    for (const ShownColor& shown : shownColors) {
      if (shown.given == color) return shown.drawn;
    }
    return color;
  }
};

}  // namespace engine
