#pragma once

#include <filesystem>
#include <string>

#include "backend/sdl/sdl_handles.h"

namespace engine {
class Runtime;
}

// Screenshots draw the current frame at the runtime's screen size with the desktop's own
// drawing code on SDL's software renderer, so they need no window and no display server.

namespace desktop {
// The frame as an RGBA32 surface (bytes R, G, B, A); null with the reason in `error`.
SurfacePtr renderToSurface(engine::Runtime& runtime, std::string& error);
}  // namespace desktop

// The frame as a PNG file; false with the reason in `error`.
bool renderScreenshot(engine::Runtime& runtime, const std::filesystem::path& file,
                      std::string& error);
