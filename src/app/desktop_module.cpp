#include "app/desktop_module.h"

#include <dlfcn.h>

#include <iostream>

#include "backend/sdl/desktop_entry.h"

namespace app {

namespace {

constexpr int kNoModule = 1;

std::filesystem::path modulePath() {
  std::error_code failure;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", failure);
  return (failure ? std::filesystem::path() : binary.parent_path()) / FARKLE_DESKTOP_MODULE;
}

// Loaded once and never unloaded: the window's threads and SDL's handlers outlive any one call.
// Every symbol is bound at load, so a module that does not match the binary fails here, with its
// reason, rather than in the middle of a frame.
const DesktopEntry* loadEntry(std::string& error) {
  static std::string failure;
  static const DesktopEntry* const entry = []() -> const DesktopEntry* {
    const std::filesystem::path path = modulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      failure = "the desktop backend could not be loaded: " + std::string(dlerror());
      return nullptr;
    }
    auto* find = reinterpret_cast<const DesktopEntry* (*)()>(dlsym(module, kDesktopEntrySymbol));
    if (!find) {
      failure = path.string() + " is not the game's desktop backend";
      return nullptr;
    }
    return find();
  }();
  if (!entry) error = failure;
  return entry;
}

}  // namespace

int openDesktop(engine::Runtime& runtime, const DesktopOptions& options) {
  std::string error;
  const DesktopEntry* entry = loadEntry(error);
  if (!entry) {
    std::cerr << "farkle: " << error << '\n';
    return kNoModule;
  }
  return entry->runDesktop(runtime, options);
}

bool drawScreenshot(engine::Runtime& runtime, const std::filesystem::path& file,
                    std::string& error) {
  const DesktopEntry* entry = loadEntry(error);
  return entry && entry->renderScreenshot(runtime, file, error);
}

}  // namespace app
