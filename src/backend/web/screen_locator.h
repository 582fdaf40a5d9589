#pragma once

#include <optional>
#include <string_view>

#include "engine/render/screen_space.h"

namespace engine {
class Runtime;
}

namespace web {

// Where the first active object of that name shows on the screen, in screen pixels, found the
// way a press finds it: an interface object's laid-out rectangle, or the box around a world
// object's collider. None when no such object shows. For the browser tests, which tap there.
std::optional<engine::ScreenRect> locateOnScreen(const engine::Runtime& runtime,
                                                 std::string_view name);

}  // namespace web
