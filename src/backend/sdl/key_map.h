#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/keys.h"

namespace desktop {

// The engine's key for an SDL key (by its place on the keyboard, whatever the layout prints on
// it); none for a key the game gives no meaning.
std::optional<engine::Key> keyOf(SDL_Scancode key);

}  // namespace desktop
