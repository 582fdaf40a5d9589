#include "backend/sdl/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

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
      painter_(renderer, runtime.log(), PictureTextures::Pixels::ReleasedAfterUpload),
      recorder_(painter_),
      drawing_(recorder_),
      kept_(renderer),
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
    runtime_.advance(std::min(secondsSinceLastFrame(), maxStep_));
    if (runtime_.application().quitRequested()) return;
    input_.afterFrame();
    applyScreenSleep();
    // A scene loaded at the end of this frame fits itself to the screen as it starts, in the
    // next: the window keeps showing the last frame drawn until then.
    if (runtime_.startsPending()) continue;
    if (drawIfNeeded()) log_.drew(lastFrame_, due_.has_value());
    if (log_.exitNow()) return;
    waitForNextFrame();
  }
}

double FrameLoop::secondsSinceLastFrame() {
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = double(now - lastFrame_) / double(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  return seconds;
}

// Rounding each wait up to whole milliseconds, or counting it from the end of the frame, would
// start every frame late and make a steady motion stutter.
void FrameLoop::waitForNextFrame() {
  const auto frequency = double(SDL_GetPerformanceFrequency());
  const Uint64 now = SDL_GetPerformanceCounter();
  // Asked of the frame just run: drawing it changed nothing that moves.
  engine::Motion motion = redraws_.motionAfterFrame();
  SDL_Event event;
  if (motion != engine::Motion::Moving) {
    due_.reset();
    double wait = engine::idleWaitSeconds(runtime_, motion);
    maxStep_ = engine::maxStepAfter(wait);
    auto milliseconds = static_cast<int>(std::ceil(wait * kMillisecondsPerSecond));
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0) handle(event);
    return;
  }
  maxStep_ = engine::kMaxFrameSeconds;
  const auto period = static_cast<Uint64>(kFrameSeconds * frequency);
  Uint64 due = due_.value_or(lastFrame_) + period;
  // More than a frame behind (a slow frame, a stalled machine): the count starts again.
  if (now > due + period) due = now;
  due_ = due;
  if (due <= now) return;
  auto milliseconds = static_cast<int>(double(due - now) * kMillisecondsPerSecond / frequency);
  if (SDL_WaitEventTimeout(&event, milliseconds) != 0) {
    handle(event);
    return;
  }
  sleepUntil(due);
}

void FrameLoop::sleepUntil(Uint64 due) const {
  const Uint64 now = SDL_GetPerformanceCounter();
  if (due <= now) return;
  std::this_thread::sleep_for(
      std::chrono::duration<double>(double(due - now) / double(SDL_GetPerformanceFrequency())));
}

bool FrameLoop::drawIfNeeded() {
  if (!redraws_.needsDrawing(runtime_, &input_.focus())) return false;
  drawing_.draw(runtime_);
  return kept_.show(recorder_.take(), painter_);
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
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
      event.type == SDL_RENDER_DEVICE_RESET) {
    kept_.lose();
  }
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
