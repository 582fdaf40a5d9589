#pragma once

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/math.h"

namespace engine {

// The rectangle of a user-interface object inside its parent's rectangle: anchors (0..1 of the
// parent), a pivot (0..1 of itself), the anchored position of the pivot relative to the anchor
// point, and its size in canvas units.
//
// Pinned to a world object, the pivot stands where the camera shows that object instead, the
// rectangle grows and shrinks with the object's local scale, and it is laid out only while the
// object is active: a picture of the user interface that follows something in the world and
// draws over the rest of the interface built before it.
class LayoutRect : public Component {
 public:
  std::string_view typeName() const override { return "LayoutRect"; }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 size{100.0f, 100.0f};
  WeakRef<SceneObject> pinnedTo;
};

}  // namespace engine
