/*
 * Converts between world and screen coordinates for the runtime's camera, and lists the world's
 * sprites in drawing order. The scale comes from the screen's height alone, so a wider screen
 * shows more of the world at the same size. Both conversions flip y, as screen y grows downwards,
 * and toWorld undoes toScreen for x and y.
 */
#include "backend/sdl/world_view.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace desktop {

namespace {
// A camera showing nothing would divide by zero.
constexpr float kMinOrthographicSize = 1e-3f;
}  // namespace

ScreenPoint WorldView::toScreen(engine::Vec3 world) const {
  return {screenWidth / 2 + (world.x - centre.x) * pixelsPerUnit,
          screenHeight / 2 - (world.y - centre.y) * pixelsPerUnit};
}

engine::Vec2 WorldView::toWorld(ScreenPoint screen) const {
  return {centre.x + (screen.x - screenWidth / 2) / pixelsPerUnit,
          centre.y - (screen.y - screenHeight / 2) / pixelsPerUnit};
}

std::optional<WorldView> worldView(const engine::Runtime& runtime) {
  const auto* camera = runtime.findComponent<engine::Camera>();
  if (camera == nullptr) return std::nullopt;
  engine::Vec3 at = camera->object().position();
  auto height = static_cast<float>(runtime.screen().height);
  float halfHeight = std::max(camera->orthographicSize, kMinOrthographicSize);
  // A screen 960 high with an orthographic size of 5 gives 960 / 10 = 96 pixels per unit.
  return WorldView{
      {at.x, at.y}, height / (2 * halfHeight), static_cast<float>(runtime.screen().width), height};
}

// The walk starts at the object itself, so the canvas's own object counts as under it.
bool underCanvas(const engine::SceneObject& object) {
  for (const engine::SceneObject* node = &object; node != nullptr; node = node->parent()) {
    if (node->get<engine::Canvas>() != nullptr) return true;
  }
  return false;
}

std::vector<const engine::SpriteRenderer*> spritesInDrawOrder(const engine::Runtime& runtime) {
  std::vector<const engine::SpriteRenderer*> sprites;
  runtime.forEachObject([&](engine::SceneObject& object) {
    auto* sprite = object.get<engine::SpriteRenderer>();
    if (sprite != nullptr && sprite->enabled() && object.activeInHierarchy() &&
        !underCanvas(object)) {
      sprites.push_back(sprite);
    }
  });
  // The sort must be stable: sprites of equal order keep the sequence in which forEachObject
  // visited them.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const auto* a, const auto* b) { return a->order < b->order; });
  return sprites;
}

}  // namespace desktop
