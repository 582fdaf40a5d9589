#pragma once

#include "engine/render/screen_space.h"

namespace engine {

class Runtime;

// A press on the screen overlay: the close button closes the full-screen panel, the banner
// opens its page. True when the overlay took the press, and the game must not see it.
bool pressOverlay(Runtime& runtime, ScreenPoint at);

// The full-screen panel's close button, pressed from the keyboard; nothing without a panel.
void closeFullScreenOverlay(Runtime& runtime);

// Whether a full-screen panel shows: it keeps every key and all typing from the game.
bool fullScreenOverlayShows(const Runtime& runtime);

}  // namespace engine
