#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

struct DesktopOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string firstScene;
  // A window that only repeats what the terminal was told already: it takes no first scene or
  // seed from the environment, and where no window opens it says nothing more.
  bool messageOnly = false;
  // Called once SDL has the display, before the window opens: work to start on threads of its
  // own. Started sooner, a thread would slow SDL's start: the C library then locks its files for
  // every character read, and SDL reads the input method's compose table, half a megabyte, one
  // character at a time.
  std::function<void()> displayOpened = nullptr;
};

// Plays the game in a desktop window until it is closed or the game quits: opens the window and
// the sound device, installs the desktop's sound output and text measurer in the runtime, loads
// the first scene and runs the frames. Returns the process's exit status; without a display it
// prints one line and returns 1. A missing sound device only makes the game silent.
//
// Each game throws other dice: the random source is seeded afresh. Two environment variables
// serve tests and bug reports that need one game again: FARKLE_SEED=N seeds it with N, and
// FARKLE_FIRST_SCENE=NAME starts in that scene instead of the first one (the window test starts
// a match directly this way).
int runDesktop(engine::Runtime& runtime, const DesktopOptions& options);

// Draws the runtime's current frame at its screen size into a PNG file, with the desktop's own
// drawing code on SDL's software renderer: it needs no window and no display server. False with
// the reason in `error`.
bool renderScreenshot(engine::Runtime& runtime, const std::filesystem::path& file,
                      std::string& error);
