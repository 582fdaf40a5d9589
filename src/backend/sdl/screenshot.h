#pragma once

#include <string>

#include "backend/sdl/sdl_handles.h"
#include "engine/input/ui_focus.h"

namespace engine {
class Runtime;
}

// Screenshots draw the current frame at the runtime's screen size with the desktop's own
// drawing code on SDL's software renderer, so they need no window and no display server. The
// PNG file comes from renderScreenshot (desktop.h).

namespace desktop {
// The frame as an RGBA32 surface (bytes R, G, B, A), showing the input's focus where given;
// null with the reason in `error`.
SurfacePtr renderToSurface(engine::Runtime& runtime, std::string& error,
                           const engine::UiFocus* focus = nullptr);
}  // namespace desktop
