#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

// Copies a target texture to the window as one block of memory where SDL draws with OpenGL.
// SDL copies a texture as a textured quad, which a software OpenGL (a virtual machine, a desktop
// without a graphics driver) shades pixel by pixel: four times the cost of the copy for a
// window of a phone's size.
class GlFrameCopy {
 public:
  // None where the renderer is not OpenGL or lacks what the copy needs.
  static std::unique_ptr<GlFrameCopy> forTexture(SDL_Renderer* renderer, SDL_Texture* texture);
  ~GlFrameCopy();
  GlFrameCopy(const GlFrameCopy&) = delete;
  GlFrameCopy& operator=(const GlFrameCopy&) = delete;

  // The texture, as large as the window's pixels, onto the window; the renderer draws on the
  // window when called.
  void toWindow(int width, int height);

  struct Functions;

 private:
  GlFrameCopy(SDL_Renderer* renderer, std::unique_ptr<Functions> gl, unsigned framebuffer);

  SDL_Renderer* renderer_;
  std::unique_ptr<Functions> gl_;
  unsigned framebuffer_;
};

}  // namespace desktop
