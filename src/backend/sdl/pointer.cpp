/*
 * Finds what lies under a point of the screen, in the UI or among the world's colliders. The UI
 * search goes through the laid-out elements from last to first and climbs from the one hit to its
 * widget; the collider search turns the point into world and then object coordinates and picks the
 * topmost hit. colliderAt() does not ask whether UI covers the point, so a caller who cares must
 * ask uiTargetAt() as well.
 */
#include "backend/sdl/pointer.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "backend/sdl/ui_layout.h"
#include "backend/sdl/world_view.h"
#include "engine/collider.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace desktop {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// The point in the object's own unrotated, unscaled coordinates.
engine::Vec2 toLocal(const engine::SceneObject& object, engine::Vec2 world) {
  engine::Vec3 at = object.position();
  engine::Vec3 scale = object.lossyScale();
  // Turning by the negative angle undoes the object's rotation: for an object at 90 degrees, a
  // point one unit above it becomes (1, 0).
  float angle = -object.rotation().z * kDegreesToRadians;
  float dx = world.x - at.x;
  float dy = world.y - at.y;
  float x = dx * std::cos(angle) - dy * std::sin(angle);
  float y = dx * std::sin(angle) + dy * std::cos(angle);
  auto unscale = [](float v, float s) {
    // A scale of 0 has no inverse; infinity fails the test in hits(), so a flattened object cannot
    // be hit.
    return s != 0.0f ? v / s : std::numeric_limits<float>::infinity();
  };
  return {unscale(x, scale.x), unscale(y, scale.y)};
}

bool hits(const engine::Collider2D& collider, engine::Vec2 world) {
  engine::Vec2 local = toLocal(collider.object(), world);
  return std::abs(local.x) <= collider.size.x / 2 && std::abs(local.y) <= collider.size.y / 2;
}

int drawOrder(const engine::SceneObject& object) {
  const auto* sprite = object.get<engine::SpriteRenderer>();
  return sprite != nullptr ? sprite->order : 0;
}

template <class T>
bool enabledOn(const engine::SceneObject& object) {
  const auto* component = object.get<T>();
  return component != nullptr && component->enabled();
}

// An image outside a widget still counts, so a plain picture keeps the pointer from what lies
// beneath.
bool catchesPointer(const engine::SceneObject& object) {
  return enabledOn<engine::Image>(object) || isWidget(object);
}

// The object itself or the nearest parent that is a widget.
engine::SceneObject* widgetAbove(engine::SceneObject& object) {
  for (engine::SceneObject* up = &object; up != nullptr; up = up->parent()) {
    if (isWidget(*up)) return up;
  }
  return nullptr;
}

}  // namespace

bool isWidget(const engine::SceneObject& object) {
  return enabledOn<engine::Button>(object) || enabledOn<engine::Slider>(object) ||
         enabledOn<engine::TextInput>(object);
}

UiTarget uiTargetAt(const engine::Runtime& runtime, ScreenPoint at) {
  return uiTargetAt(layoutUi(runtime), at);
}

UiTarget uiTargetAt(const std::vector<UiElement>& elements, ScreenPoint at) {
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    if (element->rect.contains(at) && catchesPointer(*element->object)) {
      // The widget may be null here: true then tells that a picture was hit but belongs to no
      // widget.
      return {true, widgetAbove(*element->object)};
    }
  }
  return {};
}

ScreenRect widgetRect(const engine::Runtime& runtime, const engine::SceneObject& widget) {
  for (const UiElement& element : layoutUi(runtime)) {
    if (element.object == &widget) return element.rect;
  }
  return {};
}

engine::SceneObject* colliderAt(const engine::Runtime& runtime, ScreenPoint at) {
  auto view = worldView(runtime);
  if (!view) return nullptr;
  engine::Vec2 world = view->toWorld(at);
  engine::SceneObject* topmost = nullptr;
  runtime.forEachObject([&](engine::SceneObject& object) {
    const auto* collider = object.get<engine::Collider2D>();
    // Objects under a canvas are left to the UI search.
    if (collider == nullptr || !collider->enabled() || !object.activeInHierarchy() ||
        underCanvas(object) || !hits(*collider, world)) {
      return;
    }
    // Equal orders go to the object visited later; one without a sprite counts as order 0.
    if (topmost == nullptr || drawOrder(object) >= drawOrder(*topmost)) topmost = &object;
  });
  return topmost;
}

}  // namespace desktop
