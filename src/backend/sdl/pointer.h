#pragma once

#include "backend/sdl/screen_space.h"

namespace engine {
class Button;
class Runtime;
class SceneObject;
}  // namespace engine

namespace desktop {

// The button drawn topmost under the point, if any.
engine::Button* buttonAt(const engine::Runtime& runtime, ScreenPoint at);

// The world object under the point whose enabled collider is drawn topmost (highest sprite
// order, then latest in the scene), if any.
engine::SceneObject* colliderAt(const engine::Runtime& runtime, ScreenPoint at);

// A pointer let go at a point: a button there is pressed; otherwise the world object there
// receives the release. The user interface lies over the world, so a button takes the release.
void releasePointer(engine::Runtime& runtime, ScreenPoint at);

}  // namespace desktop
