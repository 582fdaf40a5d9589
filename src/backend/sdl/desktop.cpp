#include "backend/sdl/desktop.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

#include "backend/sdl/frame_heap.h"
#include "backend/sdl/frame_loop.h"
#include "backend/sdl/sdl_audio.h"
#include "backend/sdl/sdl_handles.h"
#include "backend/sdl/sdl_text_measurer.h"
#include "backend/sdl/software_gl_threads.h"
#include "backend/sdl/thread_heaps.h"
#include "engine/headless.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

constexpr const char* kWindowTitle = "Farkle";
constexpr const char* kSeedVariable = "FARKLE_SEED";
constexpr const char* kFirstSceneVariable = "FARKLE_FIRST_SCENE";
constexpr int kHalfSeedBits = 32;
constexpr const char* kNoWindow = "cannot open a window (no display?)";

// SDL is up from construction to destruction; its subsystems go with it.
class SdlSession {
 public:
  SdlSession() : ready_(SDL_Init(SDL_INIT_VIDEO) == 0) {}
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ready() const { return ready_; }

 private:
  bool ready_;
};

// The desktop's sound output and text measurer live in the runtime only while SDL does: the
// runtime outlives the window, so the headless ones come back before SDL quits.
class InstalledBackend {
 public:
  explicit InstalledBackend(engine::Runtime& runtime) : runtime_(runtime) {
    runtime.useTextMeasurer(std::make_unique<SdlTextMeasurer>(runtime.log()));
    std::unique_ptr<SdlAudio> audio = SdlAudio::openOnFirstFrame(runtime.log());
    audio_ = audio.get();
    runtime.useAudio(std::move(audio));
  }
  ~InstalledBackend() {
    runtime_.useAudio(std::make_unique<engine::HeadlessAudio>());
    runtime_.useTextMeasurer(std::make_unique<engine::HeadlessTextMeasurer>());
  }
  InstalledBackend(const InstalledBackend&) = delete;
  InstalledBackend& operator=(const InstalledBackend&) = delete;
  SdlAudio* audio() const { return audio_; }

 private:
  engine::Runtime& runtime_;
  SdlAudio* audio_;
};

// A full-screen window is made full-screen by the window manager; without one (a bare X
// server, a kiosk) it keeps the size it was opened at while SDL reports, and the game lays out
// for, the whole display. Opened at the display's size, it is the size the game lays out for
// either way.
SDL_Point openingSize(const DesktopOptions& options) {
  SDL_DisplayMode display;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &display) == 0) {
    return {display.w, display.h};
  }
  return {options.width, options.height};
}

WindowPtr openWindow(const DesktopOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Point size = openingSize(options);
  return WindowPtr(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y, flags));
}

// A graphics card renderer in step with the display if there is one, else SDL's software one.
RendererPtr openRenderer(SDL_Window* window) {
  RendererPtr renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  return renderer;
}

// Without a display SDL falls back to drivers that show nothing, and a game nobody can see
// would run until killed. Those drivers serve only when asked for by name.
bool windowlessUnasked() {
  const char* current = SDL_GetCurrentVideoDriver();
  std::string_view driver = current != nullptr ? current : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  bool windowless = driver == "offscreen" || driver == "dummy";
  return windowless && (asked == nullptr || driver != asked);
}

// On Linux a display server is found through the environment. Asking SDL without one makes the
// display libraries print complaints of their own before SDL gives up.
bool noDisplayServer() {
#ifdef __linux__
  return SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
         SDL_getenv("SDL_VIDEODRIVER") == nullptr;
#else
  return false;
#endif
}

std::string_view fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A fresh seed for every game unless the environment asks for a given one; false when what it
// asks for is not a seed.
bool seedRandom(engine::Runtime& runtime) {
  std::string_view asked = fromEnvironment(kSeedVariable);
  if (asked.empty()) {
    std::random_device device;
    runtime.random().reseed(std::uint64_t(device()) << kHalfSeedBits | device());
    return true;
  }
  std::uint64_t seed = 0;
  auto [end, failure] = std::from_chars(asked.data(), asked.data() + asked.size(), seed);
  if (failure != std::errc() || end != asked.data() + asked.size()) {
    fmt::print(stderr, "farkle: {} must be a whole number, not \"{}\"\n", kSeedVariable, asked);
    return false;
  }
  runtime.random().reseed(seed);
  return true;
}

int run(engine::Runtime& runtime, DesktopOptions options) {
  auto fail = [&options](const char* what, std::string_view why) {
    if (!options.messageOnly) fmt::print(stderr, "farkle: {}: {}\n", what, why);
    return 1;
  };
  if (std::string_view scene = fromEnvironment(kFirstSceneVariable);
      !scene.empty() && !options.messageOnly) {
    options.firstScene = scene;
  }
  if (!runtime.hasScene(options.firstScene)) {
    fmt::print(stderr, "farkle: there is no scene named {}\n", options.firstScene);
    return 1;
  }
  if (!options.messageOnly && !seedRandom(runtime)) return 1;
#ifdef SDL_HINT_WINDOWS_DPI_AWARENESS
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
#endif
  if (noDisplayServer()) return fail(kNoWindow, "neither DISPLAY nor WAYLAND_DISPLAY is set");
  useOneHeapForAllThreads();
  SdlSession session;
  if (!session.ready()) return fail(kNoWindow, SDL_GetError());
  if (windowlessUnasked()) return fail(kNoWindow, "no display server answered");
  if (options.displayOpened) options.displayOpened();
  WindowPtr window = openWindow(options);
  if (!window) return fail(kNoWindow, SDL_GetError());
  chooseSoftwareRasteriserThreads(window.get());
  keepFreedMemoryForTheNextFrame();
  RendererPtr renderer = openRenderer(window.get());
  if (!renderer) return fail("cannot draw in the window", SDL_GetError());
  InstalledBackend installed(runtime);
  updateScreenSize(runtime, renderer.get());
  runtime.loadSceneNow(options.firstScene);
  FrameLoop(runtime, window.get(), renderer.get(), installed.audio()).run();
  return 0;
}

}  // namespace

}  // namespace desktop

int runDesktop(engine::Runtime& runtime, const DesktopOptions& options) {
  return desktop::run(runtime, options);
}
