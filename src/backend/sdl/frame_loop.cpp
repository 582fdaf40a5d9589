#include "backend/sdl/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/render/frame_pacing.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

constexpr double kFrameSeconds = engine::Clock::kFrameSeconds;
constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace

void updateScreenSize(engine::Runtime& runtime, SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    return;
  }
  runtime.screen().width = width;
  runtime.screen().height = height;
}

FrameLoop::FrameLoop(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer)
    : runtime_(runtime),
      window_(window),
      renderer_(renderer),
      painter_(renderer, runtime.log()),
      drawing_(painter_),
      input_(runtime),
      lastFrame_(SDL_GetPerformanceCounter()),
      maxStep_(engine::kMaxFrameSeconds) {
  drawing_.showFocus(&input_.focus());
  resized();
}

void FrameLoop::run() {
  SDL_Event event;
  while (true) {
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (closed_) return;
    redraws_.beforeFrame(runtime_);
    runtime_.frame(std::min(secondsSinceLastFrame(), maxStep_));
    if (runtime_.application().quitRequested()) return;
    input_.afterFrame();
    applyScreenSleep();
    // A scene loaded at the end of this frame fits itself to the screen as it starts, in the
    // next: the window keeps showing the last frame drawn until then.
    if (runtime_.startsPending()) continue;
    drawIfNeeded();
    double wait = waitSeconds();
    maxStep_ = engine::maxStepAfter(wait);
    auto milliseconds = static_cast<int>(std::ceil(wait * kMillisecondsPerSecond));
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0) handle(event);
  }
}

double FrameLoop::secondsSinceLastFrame() {
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = double(now - lastFrame_) / double(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  return seconds;
}

double FrameLoop::waitSeconds() const {
  double spent =
      double(SDL_GetPerformanceCounter() - lastFrame_) / double(SDL_GetPerformanceFrequency());
  // Asked of the frame just run: drawing it changed nothing that moves.
  if (redraws_.movingAfterFrame()) return std::max(0.0, kFrameSeconds - spent);
  return engine::idleWaitSeconds(runtime_);
}

void FrameLoop::drawIfNeeded() {
  if (!redraws_.needsDrawing(runtime_, &input_.focus())) return;
  drawing_.draw(runtime_);
  SDL_RenderPresent(renderer_);
}

// Any event may change what the window must show: input moves what the pointer holds and what
// has the focus, and a window exposed, resized or restored, or a renderer reset, has lost what
// was drawn.
void FrameLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
    return;
  }
  redraws_.invalidate();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    resized();
  } else {
    input_.handle(event);
  }
}

void FrameLoop::resized() {
  updateScreenSize(runtime_, renderer_);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  input_.setWindowSize(width, height);
}

void FrameLoop::applyScreenSleep() {
  bool keepAwake = runtime_.screen().sleepTimeout == engine::SleepTimeout::Never;
  if (keepAwake == (SDL_IsScreenSaverEnabled() == SDL_FALSE)) return;
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace desktop
