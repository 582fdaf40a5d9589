#pragma once

#include <filesystem>
#include <string>

#include "backend/sdl/desktop.h"

// The desktop backend is built as a module of its own, which the game loads only when it opens
// a window or draws a screenshot: SDL, X11, the sound servers and all that they pull in are then
// mapped only by the commands that use them. The module gives its two doors through this table.
struct DesktopEntry {
  int (*runDesktop)(engine::Runtime& runtime, const DesktopOptions& options);
  bool (*renderScreenshot)(engine::Runtime& runtime, const std::filesystem::path& file,
                           std::string& error);
};

// The one symbol the game looks up in the module, unmangled so that its name is the same for
// every compiler.
inline constexpr const char* kDesktopEntrySymbol = "farkleDesktopEntry";
extern "C" const DesktopEntry* farkleDesktopEntry();
