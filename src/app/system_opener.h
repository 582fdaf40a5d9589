#pragma once

#include <string>

#include "engine/log.h"
#include "engine/platform.h"

namespace app {

// Hands an address to the desktop's opener (xdg-open) as one argument, never through a shell.
// Where the opener is missing or fails to start, one log line says so.
engine::Application::Opener systemOpener(engine::Log& log);

}  // namespace app
