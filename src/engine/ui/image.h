#pragma once

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A picture in the user interface, tinted by its colour.
class Image : public Component {
 public:
  std::string_view typeName() const override { return "Image"; }

  Picture picture;
  Color color = colors::white;
  // Whether a press on the picture stops there; a picture laid over the play only to be seen
  // lets presses through to what lies under it.
  bool catchesPresses = true;

  // The picture's own size in pixels; zero without a picture.
  Vec2 naturalSize() const;
  // Sizes the object's layout rectangle to the picture's own size; nothing without a picture.
  void setNaturalSize();
};

}  // namespace engine
