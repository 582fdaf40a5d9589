#pragma once

#include <SDL.h>

namespace desktop {

// Mesa's software OpenGL (llvmpipe) starts a rasteriser thread per core and wakes every one of
// them at each flush. A window of a phone's size, drawn again only where it changes, is a few
// tiles a frame, and the wake-ups cost more than the drawing: a match waiting for its player
// took 2.8% of a core with fifteen threads and 2.2% drawing on its own thread, a moving frame
// 1.5 ms against 1.0 ms. Unless the player chose a count, the window gets one thread for each
// phone window's worth of its pixels beyond the first, so a full-screen one still draws on
// several. Asked before the renderer opens; a graphics card's driver never reads it.
void chooseSoftwareRasteriserThreads(SDL_Window* window);

}  // namespace desktop
