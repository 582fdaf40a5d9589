#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {

class Runtime;
class SceneObject;

// One object of a user interface placed on the screen. A canvas unit is `canvasPixels` pixels;
// `scale` is what the object's and its parents' local scales make of that (a label grows by it
// without being set in a new size); `dimmed` is set inside a button that cannot be pressed.
struct UiElement {
  SceneObject* object = nullptr;
  ScreenRect rect;
  float canvasPixels = 1.0f;
  Vec2 scale{1.0f, 1.0f};
  bool dimmed = false;
};

// Every active object under each enabled top-level canvas, canvases by sort order, each in
// scene order (children after parents): the order of drawing, and reversed, of hit testing.
//
// A layout rectangle sits in its parent's as a stretched anchor box grown by its size, its
// pivot placed at the anchored position from the anchors' reference point; the object's local
// scale scales it about the pivot, and its local position (x, y) moves it on from there in its
// parent's units. An object without a layout rectangle fills its parent's, moved the same way.
std::vector<UiElement> layoutUi(const Runtime& runtime);

// Where an object of a canvas is laid out on the screen, whether it shows now or not: as it
// would be with it and its parents shown. None outside a canvas.
std::optional<ScreenRect> screenRectOf(const Runtime& runtime, const SceneObject& object);

// Screen pixels per canvas unit of the canvas drawn first (1 without a scaler or a canvas).
float firstCanvasPixels(const Runtime& runtime);

}  // namespace engine
