#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {

class Runtime;
class SceneObject;
struct Screen;

// What the orthographic camera shows: the screen's height spans twice its orthographic size, and
// the middle of the screen shows the view's centre (the camera's position unless it has moved its
// pivot off the centre).
struct WorldView {
  Vec2 centre;
  float pixelsPerUnit = 1.0f;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;

  ScreenPoint toScreen(Vec3 world) const;
  Vec2 toWorld(ScreenPoint screen) const;
};

// The view of the first active camera; none without one.
std::optional<WorldView> worldView(const Runtime& runtime);

// Objects under a canvas belong to the user interface, the rest to the world.
bool underCanvas(const SceneObject& object);

// Something the world shows: an enabled sprite, an enabled text label or a playing burst of
// particles on an active world object.
struct WorldItem {
  enum class Kind { Sprite, Label, Particles };
  Kind kind;
  const SceneObject* object;
  int order;
};

// The world's items in drawing order: by order, then scene order. A label or a burst takes the
// order of the sprite on its object or on the nearest parent with one (0 without), so a label on
// a tag draws with the tag, under what is ordered above it.
std::vector<WorldItem> worldInDrawOrder(const Runtime& runtime);

}  // namespace engine
