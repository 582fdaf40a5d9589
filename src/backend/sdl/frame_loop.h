#pragma once

#include <SDL.h>

#include <optional>

#include "backend/sdl/desktop_input.h"
#include "backend/sdl/frame_log.h"
#include "backend/sdl/kept_frame.h"
#include "backend/sdl/sdl_audio.h"
#include "backend/sdl/sdl_painter.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/redraw_tracker.h"

namespace engine {
class Runtime;
}

namespace desktop {

// The desktop's frames: events in, the runtime advanced by the real time that passed, the
// frame drawn when it shows something new (see RedrawTracker) and only where it does (see
// KeptFrame). While something moves, frames start one display frame apart, counted from where
// the last one was due, not from when it ended; between frames it sleeps until input or the
// next timed event when nothing moves, and frames a looping animation at its own slower rate.
class FrameLoop {
 public:
  // The audio, where there is one, is told when the first frame is on the screen: it opens its
  // device then.
  FrameLoop(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer, SdlAudio* audio);
  void run();

 private:
  void handle(const SDL_Event& event);
  void resized();
  // True when the window shows a new frame.
  bool drawIfNeeded();
  void applyScreenSleep();
  double secondsSinceLastFrame();
  // Waits for input until the next frame is due, and handles what came.
  void waitForNextFrame();
  // Takes in input until the moment, then sleeps through what is left of it.
  void waitUntil(Uint64 due);
  // Sleeps through what is left of a wait that ended before its time.
  void sleepUntil(Uint64 due) const;

  engine::Runtime& runtime_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  // The audio until it has been told of the first frame.
  SdlAudio* waitingForFirstFrame_;
  SdlPainter painter_;
  engine::DrawRecorder recorder_;
  engine::FrameDrawing drawing_;
  KeptFrame kept_;
  FrameLog log_;
  DesktopInput input_;
  engine::RedrawTracker redraws_;
  Uint64 lastFrame_;
  // When the frame just run was due, when it was paced as one of a moving run.
  std::optional<Uint64> due_;
  // Real time that may pass into one frame: more only after a planned wait.
  double maxStep_;
  bool closed_ = false;
};

// Sets the runtime's screen to the renderer's size in pixels.
void updateScreenSize(engine::Runtime& runtime, SDL_Renderer* renderer);

}  // namespace desktop
