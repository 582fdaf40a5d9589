/*
 * Sizes the software rasteriser's thread pool from the window's pixels and the CPU count, and
 * passes the number on through the environment.
 */
#include "backend/sdl/software_gl_threads.h"

#include <algorithm>
#include <string>

namespace desktop {

namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
// The game's own window: a phone's screen.
constexpr long kPhonePixels = 540L * 960L;

}  // namespace

void chooseSoftwareRasteriserThreads(SDL_Window* window) {
  if (SDL_getenv(kThreadsVariable) != nullptr) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  const long pixels = std::max(1L, long(width) * long(height));
  // One pixel less makes exact multiples round down: 540x960 gives 0, 1920x1080 gives 3 before the
  // CPU cap.
  const long threads = std::min<long>((pixels - 1) / kPhonePixels, SDL_GetCPUCount());
  SDL_setenv(kThreadsVariable, std::to_string(threads).c_str(), 0);
}

}  // namespace desktop
