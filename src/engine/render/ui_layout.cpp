/*
 * Turns the canvases of a scene into a flat list of screen rectangles. Each top-level canvas
 * starts as a rectangle covering the screen in canvas units; visit walks down from it, placeIn
 * derives each child's frame and rectangle from its parent's, and onScreen converts the result to
 * pixels. screenRectOf runs the same steps along a single chain of parents. Inside the layout y
 * points up, and only the conversions to and from the screen flip it.
 */
#include "engine/render/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace engine {

namespace {

// An object's own coordinates: where its origin (the pivot) lies in canvas units, y up, and
// how much one local unit measures there.
struct Frame {
  Vec2 origin;
  Vec2 scale{1.0f, 1.0f};
};

// A rectangle in an object's own coordinates.
struct LocalRect {
  Vec2 min;
  Vec2 size;
};

// The rectangle is measured from the frame's origin in the frame's units, so the two must be
// passed on together.
struct Placed {
  Frame frame;
  LocalRect rect;
};

// What stays the same during the walk of one canvas. It borrows the runtime and the output list,
// which must both outlive it.
struct Layout {
  const Runtime& runtime;
  float canvasPixels;  // screen pixels per canvas unit
  std::vector<UiElement>& out;
};

// The world object a layout rectangle is pinned to, while it shows.
const SceneObject* pinnedWorldObject(const LayoutRect& layout) {
  const SceneObject* pinned = layout.pinnedTo.get();
  return pinned != nullptr && pinned->activeInHierarchy() ? pinned : nullptr;
}

// True for an object pinned to something that is not showing; visit then leaves out the object and
// all its children. An object without a pin is never away.
bool pinnedAway(const SceneObject& object) {
  const auto* layout = object.get<LayoutRect>();
  return layout != nullptr && layout->pinnedTo && pinnedWorldObject(*layout) == nullptr;
}

// Where the camera shows a world object, in the parent's own coordinates.
Vec2 pinnedPoint(const SceneObject& pinned, const Frame& parent, const Layout& layout) {
  std::optional<WorldView> world = worldView(layout.runtime);
  // Without a world view the pinned object lands on its parent's origin.
  if (!world) return {};
  ScreenPoint at = world->toScreen(pinned.position());
  auto screenHeight = static_cast<float>(layout.runtime.screen().height);
  // Flips y: on a screen 1080 high with 2 pixels per unit, a point at y 270 lies at (1080 - 270) /
  // 2 = 405 units.
  Vec2 canvas{at.x / layout.canvasPixels, (screenHeight - at.y) / layout.canvasPixels};
  Vec2 offset = canvas - parent.origin;
  // Undoes the parent's frame, because placeIn applies that frame again to the point it gets back.
  return {offset.x / parent.scale.x, offset.y / parent.scale.y};
}

// The object's local position moves it from where its layout puts it, in its parent's units:
// the game slides panels and scrolls columns this way.
Placed placeIn(const SceneObject& object, const Placed& parent, const Layout& placing) {
  Vec3 moved = object.localPosition();
  Vec2 offset = scaled({moved.x, moved.y}, parent.frame.scale);
  const auto* layout = object.get<LayoutRect>();
  // Without a layout rectangle the parent's rectangle and scale carry over, and only the origin
  // moves.
  if (layout == nullptr) return {{parent.frame.origin + offset, parent.frame.scale}, parent.rect};
  Vec2 anchorMin = parent.rect.min + scaled(layout->anchorMin, parent.rect.size);
  Vec2 anchorMax = parent.rect.min + scaled(layout->anchorMax, parent.rect.size);
  Vec2 span = anchorMax - anchorMin;
  // With anchors at 0 and 1 in a parent 400 wide, the span is 400, and a size of -20 makes the
  // object 380 wide.
  Vec2 size = span + layout->size;
  Vec2 pivotAt = anchorMin + scaled(span, layout->pivot) + layout->anchoredPosition;
  Vec3 local = object.localScale();
  if (const SceneObject* pinned = pinnedWorldObject(*layout)) {
    // The pin replaces the anchored position, while the size still comes from the anchors and the
    // local position is still added below.
    pivotAt = pinnedPoint(*pinned, parent.frame, placing);
    Vec3 grown = pinned->localScale();
    local = {local.x * grown.x, local.y * grown.y, local.z * grown.z};
  }
  Frame frame{parent.frame.origin + scaled(pivotAt, parent.frame.scale) + offset,
              scaled(parent.frame.scale, {local.x, local.y})};
  // The rectangle starts at minus pivot times size, which puts the pivot on the frame's origin, so
  // scaling leaves it in place. A width of 380 with pivot 0.5 runs from -190 to 190.
  return {frame, {{-size.x * layout->pivot.x, -size.y * layout->pivot.y}, size}};
}

ScreenRect onScreen(const Placed& placed, const Layout& layout) {
  Vec2 a = placed.frame.origin + scaled(placed.rect.min, placed.frame.scale);
  Vec2 b = a + scaled(placed.rect.size, placed.frame.scale);
  float pixels = layout.canvasPixels;
  auto screenHeight = static_cast<float>(layout.runtime.screen().height);
  // A negative scale swaps the corners, so minimum, maximum and absolute value keep the size
  // positive. The top edge comes from the larger y, as y points up here.
  return {std::min(a.x, b.x) * pixels, screenHeight - std::max(a.y, b.y) * pixels,
          std::abs(b.x - a.x) * pixels, std::abs(b.y - a.y) * pixels};
}

bool cannotBePressed(const SceneObject& object) {
  const auto* button = object.get<Button>();
  return button != nullptr && !button->pressable();
}

void visit(SceneObject& object, const Placed& placed, bool dimmed, Layout& layout) {
  // Passed down to the children, so nothing deeper can lift the dimming of a button above it.
  bool dim = dimmed || cannotBePressed(object);
  Vec2 scale{std::abs(placed.frame.scale.x), std::abs(placed.frame.scale.y)};
  // Added before its children, which keeps parents ahead of them in the list and so beneath them
  // when drawn.
  layout.out.push_back({&object, onScreen(placed, layout), layout.canvasPixels, scale, dim});
  for (const auto& child : object.children()) {
    // activeSelf is enough here, because the walk starts at a canvas active in the hierarchy and
    // enters only active children.
    if (child->activeSelf() && !pinnedAway(*child)) {
      visit(*child, placeIn(*child, placed, layout), dim, layout);
    }
  }
}

bool topLevelCanvas(const SceneObject& object) {
  const auto* canvas = object.get<Canvas>();
  if (canvas == nullptr || !canvas->enabled() || !object.activeInHierarchy()) return false;
  // A canvas below another is laid out in the outer one's walk; listing it here as well would
  // place it twice.
  for (const SceneObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (up->get<Canvas>() != nullptr) return false;
  }
  return true;
}

float pixelsPerUnit(const SceneObject& canvas, const Screen& screen) {
  const auto* scaler = canvas.get<CanvasScaler>();
  return scaler != nullptr ? scaler->scaleFor(screen.width, screen.height) : 1.0f;
}

void layoutCanvas(SceneObject& canvas, const Runtime& runtime, std::vector<UiElement>& out) {
  const Screen& screen = runtime.screen();
  float pixels = pixelsPerUnit(canvas, screen);
  Vec2 size{static_cast<float>(screen.width) / pixels, static_cast<float>(screen.height) / pixels};
  // The origin sits at the screen's centre. At 1920x1080 and 2 pixels per unit the size is
  // 960x540, the origin (480, 270) and the rectangle's corner (-480, -270), which onScreen turns
  // back into the full screen.
  Placed whole{{{size.x / 2, size.y / 2}}, {{-size.x / 2, -size.y / 2}, size}};
  Layout layout{runtime, pixels, out};
  visit(canvas, whole, false, layout);
}

std::vector<SceneObject*> canvasesInOrder(const Runtime& runtime) {
  std::vector<SceneObject*> canvases;
  runtime.forEachObject([&](SceneObject& object) {
    if (topLevelCanvas(object)) canvases.push_back(&object);
  });
  auto sortOrder = [](const SceneObject* o) { return o->get<Canvas>()->sortOrder; };
  // The stable sort keeps canvases of equal sortOrder in the order the runtime visited them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [&](const auto* a, const auto* b) { return sortOrder(a) < sortOrder(b); });
  return canvases;
}

}  // namespace

std::optional<ScreenRect> screenRectOf(const Runtime& runtime, const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  const SceneObject* canvas = &object;
  // Collects the object and its parents below the nearest canvas, from the inside out. For a
  // canvas itself the chain stays empty and the result is the whole screen.
  for (; canvas != nullptr && canvas->get<Canvas>() == nullptr; canvas = canvas->parent()) {
    chain.push_back(canvas);
  }
  if (canvas == nullptr) return std::nullopt;
  float pixels = pixelsPerUnit(*canvas, runtime.screen());
  Vec2 size{static_cast<float>(runtime.screen().width) / pixels,
            static_cast<float>(runtime.screen().height) / pixels};
  std::vector<UiElement> unused;
  Layout layout{runtime, pixels, unused};
  Placed placed{{{size.x / 2, size.y / 2}}, {{-size.x / 2, -size.y / 2}, size}};
  // Walked in reverse, since each placement needs its parent's. Activity is not checked, and an
  // object whose pin is not showing falls back to its anchors.
  for (auto down = chain.rbegin(); down != chain.rend(); ++down) {
    placed = placeIn(**down, placed, layout);
  }
  return onScreen(placed, layout);
}

std::vector<UiElement> layoutUi(const Runtime& runtime) {
  std::vector<UiElement> elements;
  for (SceneObject* canvas : canvasesInOrder(runtime)) {
    layoutCanvas(*canvas, runtime, elements);
  }
  return elements;
}

float firstCanvasPixels(const Runtime& runtime) {
  std::vector<SceneObject*> canvases = canvasesInOrder(runtime);
  // Uses the same order as layoutUi, so the front canvas is the one whose elements come first
  // there.
  return canvases.empty() ? 1.0f : pixelsPerUnit(*canvases.front(), runtime.screen());
}

}  // namespace engine
