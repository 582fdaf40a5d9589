#pragma once

#include <thread>
#include <vector>

namespace app {

// The menus' sound effects (the button click with them) are synthesised by code on first use,
// which the first scene would wait for before its first frame. Made on a thread of their own
// while SDL opens the window and its renderer (started once SDL has the display, see
// DesktopOptions::displayOpened), they are ready, or nearly, when the scene asks; a scene that
// asks sooner waits for them (they are made once, whichever thread asks first).
// Pictures need no warming up: each is drawn when a frame first shows it, and one drawn ahead
// that no frame shows would only hold memory. Nor does the music: the window's sound output
// makes it once the first frame is on the screen. Without threads the scene makes them itself.
class ArtWarmUp {
 public:
  ArtWarmUp() = default;
  ~ArtWarmUp();
  ArtWarmUp(const ArtWarmUp&) = delete;
  ArtWarmUp& operator=(const ArtWarmUp&) = delete;
  void start();

 private:
  std::vector<std::thread> makers_;
};

}  // namespace app
