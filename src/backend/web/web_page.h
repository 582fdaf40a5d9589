#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace web {

// Plays the prepared game in the page: installs the page's sound output and text measurer,
// seeds the random source (afresh, or as the address asks: see page_options.h), connects the
// page's input, loads the first scene and starts the frames, which go on after main returns.
void runPage(engine::Runtime& runtime, const std::vector<std::string>& addressParameters);

}  // namespace web
