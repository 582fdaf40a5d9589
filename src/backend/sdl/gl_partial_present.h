#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

// Shows one rectangle of the window's back buffer on the window, where SDL draws with a
// software OpenGL on an X server (a virtual machine, a desktop without a graphics driver, a
// test's Xvfb). A present there sends all of the window's pixels to the server each frame and a
// pulsing marker needs its own few hundred. A graphics card presents in step with the display
// and does the copy itself: there the whole window is presented as before.
class GlPartialPresent {
 public:
  // None where the renderer is not a software OpenGL on X11, or its GLX cannot copy a part.
  static std::unique_ptr<GlPartialPresent> find(SDL_Renderer* renderer);
  ~GlPartialPresent();
  GlPartialPresent(const GlPartialPresent&) = delete;
  GlPartialPresent& operator=(const GlPartialPresent&) = delete;

  // The area (whole pixels, rows counted from the top) of the back buffer onto the window. The
  // rest of the window keeps what it showed; the back buffer keeps what it holds.
  void show(const SDL_Rect& area, int windowHeight);

  struct Functions;

 private:
  GlPartialPresent(SDL_Renderer* renderer, std::unique_ptr<Functions> glx);

  SDL_Renderer* renderer_;
  std::unique_ptr<Functions> glx_;
};

}  // namespace desktop
