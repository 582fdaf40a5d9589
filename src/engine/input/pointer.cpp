/*
 * Finds what lies under a screen point, asking the interface and the world separately. The
 * interface is searched through its laid-out rectangles, where a picture can stop the pointer
 * without leading to a widget. The world is searched through its colliders, after the point has
 * been turned into world coordinates. Callers that want the interface to cover the world must ask
 * uiTargetAt first, since colliderAt doesn't look at it.
 */
#include "engine/input/pointer.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/collider.h"
#include "engine/enabled_component.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// The point in the object's own unrotated, unscaled coordinates.
Vec2 toLocal(const SceneObject& object, Vec2 world) {
  Vec3 at = object.position();
  Vec3 scale = object.lossyScale();
  // Undoes the object's transform in reverse: position, then rotation, then scale. For an object
  // at (2, 1), turned 90 degrees and scaled by 2, the world point (2, 5) is offset by (0, 4),
  // turns back to (4, 0) and unscales to (2, 0).
  float angle = -object.rotation().z * kDegreesToRadians;
  float dx = world.x - at.x;
  float dy = world.y - at.y;
  float x = dx * std::cos(angle) - dy * std::sin(angle);
  float y = dx * std::sin(angle) + dy * std::cos(angle);
  auto unscale = [](float v, float s) {
    // Infinity lies outside any finite half size, so an object scaled to zero on an axis can't be
    // hit.
    return s != 0.0f ? v / s : std::numeric_limits<float>::infinity();
  };
  return {unscale(x, scale.x), unscale(y, scale.y)};
}

bool hits(const Collider2D& collider, Vec2 world) {
  Vec2 local = toLocal(collider.object(), world);
  return std::abs(local.x) <= collider.size.x / 2 && std::abs(local.y) <= collider.size.y / 2;
}

int drawOrder(const SceneObject& object) {
  const auto* sprite = object.get<SpriteRenderer>();
  return sprite != nullptr ? sprite->order : 0;
}

// The object itself or the nearest parent that is a widget.
SceneObject* widgetAbove(SceneObject& object) {
  // A disabled widget doesn't end the climb, so a press on it can go to an enabled one further up.
  for (SceneObject* up = &object; up != nullptr; up = up->parent()) {
    if (isWidget(*up)) return up;
  }
  return nullptr;
}

}  // namespace

bool catchesPointer(const SceneObject& object) {
  const auto* image = enabledOn<Image>(object);
  return (image != nullptr && image->catchesPresses) || isWidget(object);
}

bool isWidget(const SceneObject& object) {
  return enabledOn<Button>(object) != nullptr || enabledOn<Slider>(object) != nullptr ||
         enabledOn<TextInput>(object) != nullptr;
}

UiTarget uiTargetAt(const Runtime& runtime, ScreenPoint at) {
  return uiTargetAt(layoutUi(runtime), at);
}

UiTarget uiTargetAt(const std::vector<UiElement>& elements, ScreenPoint at) {
  // Runs from the last element to the first, so where rectangles overlap the later one wins.
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    if (element->rect.contains(at) && catchesPointer(*element->object)) {
      // The first catcher ends the search even when no widget is found above it; the result then
      // has overUi set and a null widget.
      return {true, widgetAbove(*element->object)};
    }
  }
  return {};
}

ScreenRect widgetRect(const Runtime& runtime, const SceneObject& widget) {
  for (const UiElement& element : layoutUi(runtime)) {
    if (element.object == &widget) return element.rect;
  }
  // PointerInput::drag relies on the empty width to leave an undrawn slider alone.
  return {};
}

SceneObject* colliderAt(const Runtime& runtime, ScreenPoint at) {
  auto view = worldView(runtime);
  if (!view) return nullptr;
  Vec2 world = view->toWorld(at);
  SceneObject* topmost = nullptr;
  runtime.forEachObject([&](SceneObject& object) {
    const auto* collider = object.get<Collider2D>();
    if (collider == nullptr || !collider->enabled() || !object.activeInHierarchy() ||
        underCanvas(object) || !hits(*collider, world)) {
      return;
    }
    // With >=, a tie goes to the object visited later: of orders 1, 3 and 3, the second 3 wins. An
    // object without a sprite counts as order 0.
    if (topmost == nullptr || drawOrder(object) >= drawOrder(*topmost)) topmost = &object;
  });
  return topmost;
}

}  // namespace engine
