#pragma once

#include <string>

namespace engine {
class Runtime;
}

struct DesktopOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string firstScene;
};

// Plays the game in a desktop window until it is closed or the game quits: opens the window and
// the sound device, installs the desktop's sound output and text measurer in the runtime, loads
// the first scene and runs the frames. Returns the process's exit status; without a display it
// prints one line and returns 1. A missing sound device only makes the game silent.
int runDesktop(engine::Runtime& runtime, const DesktopOptions& options);
