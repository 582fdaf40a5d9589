#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "backend/sdl/gl_frame_copy.h"
#include "backend/sdl/gl_partial_present.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/render/draw_list.h"

namespace engine {
class Painter;
}

namespace desktop {

// The window's frame, kept between frames, so that a frame is drawn only where it differs from
// the one shown before (a pulsing marker, a die in flight) and the rest stays. A window's own
// pixels are undefined after a present: the frame is kept in a texture and copied to the window,
// unless the window can show a part of its back buffer without a present (a software OpenGL
// on X11), which then keeps the frame itself and shows only the part drawn again.
class KeptFrame {
 public:
  explicit KeptFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Shows the frame through the painter; false when it looks as the one shown before, which
  // then stays on the window.
  bool show(engine::DrawList frame, engine::Painter& painter);
  // The window lost what it showed, or the textures theirs: the next frame is drawn whole.
  void lose() { shown_.reset(); }

 private:
  // A place to keep a frame of the window's size in pixels; false where the renderer has none.
  bool fit(int width, int height);
  bool makeTexture(int width, int height);
  void copyToWindow(int width, int height);

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<GlFrameCopy> fastCopy_;
  std::unique_ptr<GlPartialPresent> partial_;
  // SDL's software renderer stretches a picture clipped to a few pixels from a source rectangle
  // rounded to whole pixels, which can leave nothing: it draws each changed frame whole.
  bool wholeFrames_ = false;
  std::optional<engine::DrawList> shown_;
};

}  // namespace desktop
