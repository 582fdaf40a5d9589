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
// A sleep ends a little after its time, by more on a busy machine: a moving frame's wait wakes
// this much before its moment and spends the rest awake, so that frames start a display frame
// apart to the microsecond.
constexpr double kWakeEarlySeconds = 0.001;

// A span of time in performance counter ticks.
Uint64 ticksOf(double seconds) {
  return static_cast<Uint64>(seconds * double(SDL_GetPerformanceFrequency()));
}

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

FrameLoop::FrameLoop(engine::Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer,
                     SdlAudio* audio)
    : runtime_(runtime),
      window_(window),
      renderer_(renderer),
      waitingForFirstFrame_(audio),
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
  // A frame starts as its wait ends, the input that came with it taken in first; the runtime
  // may run again at once before it draws (below), which is still the same frame.
  Uint64 frameStart = lastFrame_;
  bool waited = true;
  while (true) {
    const double step = std::min(secondsSinceLastFrame(), maxStep_);
    if (waited) frameStart = lastFrame_;
    waited = false;
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (closed_) return;
    redraws_.beforeFrame(runtime_);
    runtime_.advance(step);
    if (runtime_.application().quitRequested()) return;
    input_.afterFrame();
    applyScreenSleep();
    // A scene loaded at the end of this frame fits itself to the screen as it starts, in the
    // next: the window keeps showing the last frame drawn until then.
    if (runtime_.startsPending()) continue;
    if (drawIfNeeded()) {
      log_.drew(frameStart, due_.has_value());
      if (log_.exitNow()) return;
      // What the first frame does not show, the sound device and the music, waits until it is
      // on the screen.
      if (waitingForFirstFrame_ != nullptr) waitingForFirstFrame_->firstFrameShown();
      waitingForFirstFrame_ = nullptr;
    }
    waitForNextFrame();
    waited = true;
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
  const Uint64 period = ticksOf(kFrameSeconds);
  Uint64 due = due_.value_or(lastFrame_) + period;
  // More than a frame behind (a slow frame, a stalled machine): the count starts again.
  if (now > due + period) due = now;
  due_ = due;
  waitUntil(due);
}

// Input that comes while a moving frame waits is taken in as it comes and read by the frame at
// its time: a frame started early for it would leave the next one a longer step behind.
void FrameLoop::waitUntil(Uint64 due) {
  const auto frequency = double(SDL_GetPerformanceFrequency());
  const Uint64 early = ticksOf(kWakeEarlySeconds);
  SDL_Event event;
  for (Uint64 now = SDL_GetPerformanceCounter(); now + early < due && !closed_;
       now = SDL_GetPerformanceCounter()) {
    auto milliseconds =
        static_cast<int>(double(due - early - now) * kMillisecondsPerSecond / frequency);
    if (milliseconds <= 0) break;
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0) handle(event);
  }
  sleepUntil(due);
}

void FrameLoop::sleepUntil(Uint64 due) const {
  const auto frequency = double(SDL_GetPerformanceFrequency());
  const Uint64 early = ticksOf(kWakeEarlySeconds);
  const Uint64 now = SDL_GetPerformanceCounter();
  if (due > now + early) {
    std::this_thread::sleep_for(
        std::chrono::duration<double>(double(due - now - early) / frequency));
  }
  while (SDL_GetPerformanceCounter() < due) {
  }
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
