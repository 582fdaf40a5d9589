#pragma once

#include <string>
#include <vector>

#include "backend/web/page_events.h"

namespace engine {
class Runtime;
}

namespace web {

// Plays the prepared game in the page: installs the page's sound output and text measurer,
// seeds the random source (afresh, or as the address asks: see page_options.h), connects the
// page's input and the tests' hook (which finds objects with `finder`), loads the first scene
// and starts the frames, which go on after main returns.
void runPage(engine::Runtime& runtime, const std::vector<std::string>& addressParameters,
             ObjectFinder finder);

}  // namespace web
