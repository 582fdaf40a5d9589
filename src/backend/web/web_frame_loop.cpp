#include "backend/web/web_frame_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "backend/web/browser_calls.h"
#include "engine/render/frame_pacing.h"
#include "engine/runtime.h"

namespace web {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kWidthAndHeight = 2;

}  // namespace

WebFrameLoop::WebFrameLoop(engine::Runtime& runtime)
    : runtime_(runtime),
      drawing_(painter_),
      input_(runtime, textEntry_),
      maxStep_(engine::kMaxFrameSeconds) {
  drawing_.showFocus(&input_.focus());
  resized();
}

void WebFrameLoop::start() {
  lastFrame_ = emscripten_get_now();
  requestFrame();
}

void WebFrameLoop::resized() {
  int size[kWidthAndHeight] = {0, 0};
  if (!farkle_page_fit_canvas(size)) return;
  runtime_.screen().width = size[0];
  runtime_.screen().height = size[1];
  wake();
}

void WebFrameLoop::wake() {
  redraws_.invalidate();
  requestFrame();
}

void WebFrameLoop::requestFrame() {
  if (framePending_) return;
  if (timeout_ != 0) {
    emscripten_clear_timeout(timeout_);
    timeout_ = 0;
  }
  framePending_ = true;
  emscripten_request_animation_frame(&WebFrameLoop::onAnimationFrame, this);
}

int WebFrameLoop::onAnimationFrame(double now, void* self) {
  auto* loop = static_cast<WebFrameLoop*>(self);
  loop->framePending_ = false;
  loop->frame(now);
  return EM_FALSE;
}

// A wait that ran out runs its frame at once: asking for a display frame would wake the
// browser's compositor as well, for a frame that mostly draws nothing. One that draws shows at
// the next refresh all the same.
void WebFrameLoop::onTimeout(void* self) {
  auto* loop = static_cast<WebFrameLoop*>(self);
  loop->timeout_ = 0;
  if (!loop->framePending_) loop->frame(emscripten_get_now());
}

void WebFrameLoop::frame(double now) {
  double seconds = std::max(0.0, (now - lastFrame_) / kMillisecondsPerSecond);
  lastFrame_ = now;
  redraws_.beforeFrame(runtime_);
  runtime_.advance(std::min(seconds, maxStep_));
  maxStep_ = engine::kMaxFrameSeconds;
  input_.afterFrame();
  // A scene loaded at the end of this frame fits itself to the screen as it starts, in the
  // next: the canvas keeps the last frame drawn until then.
  if (runtime_.startsPending()) {
    requestFrame();
    farkle_page_frame(now, emscripten_get_now() - now, false);
    return;
  }
  bool drawn = drawIfNeeded();
  scheduleAfter();
  farkle_page_frame(now, emscripten_get_now() - now, drawn);
}

bool WebFrameLoop::drawIfNeeded() {
  if (!redraws_.needsDrawing(runtime_, &input_.focus())) return false;
  drawing_.draw(runtime_);
  return true;
}

void WebFrameLoop::scheduleAfter() {
  engine::Motion motion = redraws_.motionAfterFrame();
  if (motion == engine::Motion::Moving) {
    requestFrame();
    return;
  }
  double wait = engine::idleWaitSeconds(runtime_, motion);
  maxStep_ = engine::maxStepAfter(wait);
  timeout_ = emscripten_set_timeout(&WebFrameLoop::onTimeout, wait * kMillisecondsPerSecond, this);
}

}  // namespace web
