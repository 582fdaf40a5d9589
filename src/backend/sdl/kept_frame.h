#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "backend/sdl/gl_frame_copy.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/render/draw_list.h"

namespace engine {
class Painter;
}

namespace desktop {

// The window's frame, kept in a texture between frames, so that a frame is drawn only where it
// differs from the one shown before (a pulsing marker, a die in flight) and the rest is copied.
// A window's own pixels cannot be kept: after a present they are undefined.
class KeptFrame {
 public:
  explicit KeptFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Shows the frame through the painter; false when it looks as the one shown before, which
  // then stays on the window.
  bool show(engine::DrawList frame, engine::Painter& painter);
  // The window lost what it showed, or the textures theirs: the next frame is drawn whole.
  void lose() { shown_.reset(); }

 private:
  // A texture of the window's size in pixels; false where the renderer has none.
  bool fit(int width, int height);
  void copyToWindow(int width, int height);

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<GlFrameCopy> fastCopy_;
  // SDL's software renderer stretches a picture clipped to a few pixels from a source rectangle
  // rounded to whole pixels, which can leave nothing: it draws each changed frame whole.
  bool wholeFrames_ = false;
  std::optional<engine::DrawList> shown_;
};

}  // namespace desktop
