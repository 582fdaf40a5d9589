/*
 * Finds the screen rectangle of an object by one of two paths. Objects under a canvas are looked
 * up in the interface layout, which is worked out anew for the call; others get a box from their
 * collider, projected through the world view. Either path gives none when it has nothing to
 * measure.
 */
#include "backend/web/screen_locator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/collider.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"

namespace web {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

std::optional<engine::ScreenRect> interfaceRect(const engine::Runtime& runtime,
                                                const engine::SceneObject& object) {
  // Elements are matched by the object's identity, so one the layout leaves out gives none.
  for (const engine::UiElement& element : engine::layoutUi(runtime)) {
    if (element.object == &object) return element.rect;
  }
  return std::nullopt;
}

// The screen box around the collider's four corners, turned and scaled with its object.
std::optional<engine::ScreenRect> colliderRect(const engine::Runtime& runtime,
                                               const engine::SceneObject& object) {
  const auto* collider = object.get<engine::Collider2D>();
  std::optional<engine::WorldView> view = engine::worldView(runtime);
  if (collider == nullptr || !collider->enabled() || !view) return std::nullopt;
  engine::Vec3 at = object.position();
  engine::Vec3 scale = object.lossyScale();
  float angle = object.rotation().z * kDegreesToRadians;
  float halfWidth = collider->size.x / 2 * scale.x;
  float halfHeight = collider->size.y / 2 * scale.y;
  std::array<engine::Vec2, 4> corners{{{-halfWidth, -halfHeight},
                                       {halfWidth, -halfHeight},
                                       {halfWidth, halfHeight},
                                       {-halfWidth, halfHeight}}};
  // The bounds start inside out, so the first corner sets all four.
  float left = INFINITY;
  float top = INFINITY;
  float right = -INFINITY;
  float bottom = -INFINITY;
  for (engine::Vec2 corner : corners) {
    // Turns the corner about the object's centre, then moves it into place. A 2 by 1 box turned 90
    // degrees has its corner (1, 0.5) land at (-0.5, 1), so the box around it is 1 wide and 2
    // high.
    engine::Vec3 world{at.x + corner.x * std::cos(angle) - corner.y * std::sin(angle),
                       at.y + corner.x * std::sin(angle) + corner.y * std::cos(angle), at.z};
    engine::ScreenPoint point = view->toScreen(world);
    // Taking the least and greatest of all corners keeps the size from going negative, even when a
    // negative scale or the screen's y direction swaps the sides.
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  return engine::ScreenRect{left, top, right - left, bottom - top};
}

}  // namespace

std::optional<engine::ScreenRect> locateOnScreen(const engine::Runtime& runtime,
                                                 const engine::SceneObject& object) {
  // Asked first, so an inactive object gives none on both paths.
  if (!object.activeInHierarchy()) return std::nullopt;
  if (engine::underCanvas(object)) return interfaceRect(runtime, object);
  return colliderRect(runtime, object);
}

}  // namespace web
