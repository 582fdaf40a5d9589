#pragma once

#include <optional>

#include "engine/render/screen_space.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace web {

// Where the object shows on the screen, in screen pixels, found the way a press finds it: an
// interface object's laid-out rectangle, or the box around a world object's enabled collider.
// None when it does not show. For the browser tests, which tap there.
std::optional<engine::ScreenRect> locateOnScreen(const engine::Runtime& runtime,
                                                 const engine::SceneObject& object);

}  // namespace web
