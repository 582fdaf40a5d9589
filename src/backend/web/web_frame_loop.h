#pragma once

#include "backend/web/canvas_painter.h"
#include "backend/web/page_text_entry.h"
#include "engine/input/ui_input.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/redraw_tracker.h"

namespace engine {
class Runtime;
}

namespace web {

// The page's frames. While anything moves, one frame per display refresh
// (requestAnimationFrame); when nothing does, no frame is asked for until input arrives or the
// next timed event is due, so that a page waiting for a tap costs next to nothing. Each frame
// advances the runtime by the real time that passed and draws only when it shows something new.
class WebFrameLoop {
 public:
  explicit WebFrameLoop(engine::Runtime& runtime);
  WebFrameLoop(const WebFrameLoop&) = delete;
  WebFrameLoop& operator=(const WebFrameLoop&) = delete;

  void start();
  // Input arrived or the page changed size: a frame soon, drawn.
  void wake();
  void resized();
  // The player's pointer and keys reach the game through it; each call is followed by wake().
  engine::UiInput& input() { return input_; }

 private:
  // Answers EM_BOOL: whether the browser should call it again (never; frames are asked anew).
  static int onAnimationFrame(double now, void* self);
  static void onTimeout(void* self);
  void requestFrame();
  void frame(double now);
  void scheduleAfter();
  bool drawIfNeeded();

  engine::Runtime& runtime_;
  CanvasPainter painter_;
  engine::FrameDrawing drawing_;
  PageTextEntry textEntry_;
  engine::UiInput input_;
  engine::RedrawTracker redraws_;
  double lastFrame_ = 0.0;
  // Real time that may pass into one frame: more only after a planned wait.
  double maxStep_;
  bool framePending_ = false;
  long timeout_ = 0;
};

}  // namespace web
