#pragma once

#include <filesystem>
#include <string>

#include "backend/sdl/desktop.h"

namespace engine {
class Runtime;
}

// The desktop backend, loaded from its module beside the game's binary the first time a window
// opens or a screenshot is drawn (backend/sdl/desktop_entry.h). Where the module cannot be
// loaded, both say why: the window with one line on the terminal and a non-zero status, the
// screenshot in `error`.
namespace app {

int openDesktop(engine::Runtime& runtime, const DesktopOptions& options);
bool drawScreenshot(engine::Runtime& runtime, const std::filesystem::path& file,
                    std::string& error);

}  // namespace app
