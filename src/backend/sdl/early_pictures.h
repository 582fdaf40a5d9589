#pragma once

#include <thread>

namespace engine {
class Runtime;
}

namespace desktop {

// A picture is drawn by code when a frame first shows it: several milliseconds for the first
// scene's, on the game's thread, which before that frame spends tens of milliseconds opening the
// renderer, most of them waiting for the display and the graphics driver. The pictures the
// scene just loaded would show are drawn meanwhile on a thread of their own. The thread is
// finished before the first frame, which then finds them drawn and may free each as it makes its
// texture without a second drawing behind it.
class EarlyPictures {
 public:
  // Starts drawing the pictures of the runtime's frame as it stands.
  explicit EarlyPictures(const engine::Runtime& runtime);
  ~EarlyPictures() { finish(); }
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  // Waits for the pictures still being drawn.
  void finish();

 private:
  std::thread drawer_;
};

}  // namespace desktop
