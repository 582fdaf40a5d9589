#pragma once

#include <optional>
#include <vector>

#include "backend/sdl/screen_space.h"
#include "engine/math.h"

namespace engine {
class Runtime;
class SceneObject;
class SpriteRenderer;
struct Screen;
}  // namespace engine

namespace desktop {

// What the orthographic camera shows: its centre is the middle of the screen and the screen's
// height spans twice its orthographic size.
struct WorldView {
  engine::Vec2 centre;
  float pixelsPerUnit = 1.0f;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;

  ScreenPoint toScreen(engine::Vec3 world) const;
  engine::Vec2 toWorld(ScreenPoint screen) const;
};

// The view of the first active camera; none without one.
std::optional<WorldView> worldView(const engine::Runtime& runtime);

// Objects under a canvas belong to the user interface, the rest to the world.
bool underCanvas(const engine::SceneObject& object);

// Enabled sprites of active world objects, in drawing order: by order, then scene order.
std::vector<const engine::SpriteRenderer*> spritesInDrawOrder(const engine::Runtime& runtime);

}  // namespace desktop
