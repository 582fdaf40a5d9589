#pragma once

#include <SDL.h>

#include "backend/sdl/desktop_input.h"
#include "backend/sdl/sdl_painter.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/redraw_tracker.h"

namespace engine {
class Runtime;
}

namespace desktop {

// The desktop's frames: events in, the runtime advanced by the real time that passed, the
// frame drawn when it shows something new (see RedrawTracker); between frames it sleeps until
// input or the next timed event when nothing moves.
class FrameLoop {
 public:
  FrameLoop(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer);
  void run();

 private:
  void handle(const SDL_Event& event);
  void resized();
  void drawIfNeeded();
  void applyScreenSleep();
  double secondsSinceLastFrame();
  // How long to wait for input before the next frame.
  double waitSeconds() const;

  engine::Runtime& runtime_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlPainter painter_;
  engine::FrameDrawing drawing_;
  DesktopInput input_;
  engine::RedrawTracker redraws_;
  Uint64 lastFrame_;
  // Real time that may pass into one frame: more only after a planned wait.
  double maxStep_;
  bool closed_ = false;
};

// Sets the runtime's screen to the renderer's size in pixels.
void updateScreenSize(engine::Runtime& runtime, SDL_Renderer* renderer);

}  // namespace desktop
