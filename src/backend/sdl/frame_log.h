#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace desktop {

// What a performance measurement reads of a game in a window, asked for through the
// environment so that a player never pays for it: FARKLE_FRAME_LOG=FILE writes, as the game
// ends, the start of every frame that drew, in milliseconds since the window opened, one a
// line, followed by 1 when the frame was due one display frame after the last (something
// moved) and 0 when it came after a wait, and by the milliseconds it took to run and draw (a
// late frame tells whether its own work or the wait before it was slow);
// FARKLE_EXIT_AFTER_FIRST_FRAME=1 ends the game once its
// first frame is on the screen, which times start-up as a whole process.
class FrameLog {
 public:
  FrameLog();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // A frame that drew began at that performance counter and has just shown what it drew.
  void drew(Uint64 frameStart, bool paced);
  bool exitNow() const { return exitAfterFirstFrame_ && drawn_; }

 private:
  std::string file_;
  bool exitAfterFirstFrame_ = false;
  bool drawn_ = false;
  Uint64 opened_;
  struct Frame {
    double start = 0.0;
    bool paced = false;
    double took = 0.0;
  };
  std::vector<Frame> frames_;
};

}  // namespace desktop
