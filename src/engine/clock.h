#pragma once

namespace engine {

// The one clock of the game: virtual seconds, advanced only by the frame loop. Nothing in the
// game reads the wall clock, so a test or a simulation runs a match as fast as it can compute.
class Clock {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // Times are sums of frame lengths; anything due within this much of now counts as due.
  static constexpr double kEpsilon = 1e-9;

  double now() const { return now_; }
  double delta() const { return delta_; }
  // A replay starts its match at the very time the match began, so that the same steps add up
  // to the same times, to the last bit.
  void restart(double now) {
    now_ = now;
    delta_ = 0.0;
  }
  void advance(double seconds) {
    delta_ = seconds;
    now_ += seconds;
  }

 private:
  double now_ = 0.0;
  double delta_ = 0.0;
};

}  // namespace engine
