/*
 * Works out where world points land on the screen, and what the world draws in which order.
 * worldView reads the camera and the screen once; toScreen and toWorld then use only the numbers
 * it stored, so a view must be made anew after the camera moves or the screen changes size.
 * worldInDrawOrder walks the objects depth first and sorts what it gathers.
 */
#include "engine/render/world_view.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/particle_effect.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"

namespace engine {

namespace {

// A camera showing nothing would divide by zero.
constexpr float kMinOrthographicSize = 1e-3f;
// A pivot's share of the view that puts the camera at its middle.
constexpr float kCentre = 0.5f;

bool enabled(const Component* component) { return component != nullptr && component->enabled(); }

int inheritedOrder(const SceneObject& object) {
  for (const SceneObject* node = &object; node != nullptr; node = node->parent()) {
    // A switched-off sprite still lends its order, as only its presence is asked.
    if (const auto* sprite = node->get<SpriteRenderer>()) return sprite->order;
  }
  return 0;
}

}  // namespace

// Screen y grows downwards, hence the minus: at 100 pixels per unit on a screen 1000 high, a point
// 2 units above the centre lands at y 300.
ScreenPoint WorldView::toScreen(Vec3 world) const {
  return {screenWidth / 2 + (world.x - centre.x) * pixelsPerUnit,
          screenHeight / 2 - (world.y - centre.y) * pixelsPerUnit};
}

Vec2 WorldView::toWorld(ScreenPoint screen) const {
  return {centre.x + (screen.x - screenWidth / 2) / pixelsPerUnit,
          centre.y - (screen.y - screenHeight / 2) / pixelsPerUnit};
}

std::optional<WorldView> worldView(const Runtime& runtime) {
  const auto* camera = runtime.findComponent<Camera>();
  if (camera == nullptr) return std::nullopt;
  Vec3 at = camera->object().position();
  auto width = static_cast<float>(runtime.screen().width);
  auto height = static_cast<float>(runtime.screen().height);
  float halfHeight = std::max(camera->orthographicSize, kMinOrthographicSize);
  float pixelsPerUnit = height / (2 * halfHeight);
  Vec2 viewSize{width / pixelsPerUnit, height / pixelsPerUnit};
  // With a pivot of 0.25 across a view 16 units wide, the centre lies 4 units right of the camera.
  Vec2 centre{at.x + (kCentre - camera->pivot.x) * viewSize.x,
              at.y + (kCentre - camera->pivot.y) * viewSize.y};
  return WorldView{centre, pixelsPerUnit, width, height};
}

bool underCanvas(const SceneObject& object) {
  for (const SceneObject* node = &object; node != nullptr; node = node->parent()) {
    if (node->get<Canvas>() != nullptr) return true;
  }
  return false;
}

std::vector<WorldItem> worldInDrawOrder(const Runtime& runtime) {
  // The items point at the runtime's own objects, so the list must not outlive them.
  std::vector<WorldItem> items;
  runtime.forEachObject([&](SceneObject& object) {
    if (!object.activeInHierarchy() || underCanvas(object)) return;
    if (const auto* sprite = object.get<SpriteRenderer>(); enabled(sprite)) {
      items.push_back({WorldItem::Kind::Sprite, &object, sprite->order});
    }
    if (enabled(object.get<TextLabel>())) {
      items.push_back({WorldItem::Kind::Label, &object, inheritedOrder(object)});
    }
    if (const auto* effect = object.get<ParticleEffect>(); enabled(effect) && effect->isPlaying()) {
      items.push_back({WorldItem::Kind::Particles, &object, inheritedOrder(object)});
    }
  });
  // The sort must be stable: at equal orders an object's sprite stays before its label, and the
  // label before its particles.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  return items;
}

}  // namespace engine
