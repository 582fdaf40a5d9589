#pragma once

namespace engine {

// Runs the frames a stretch of real time stands for, in place of the one frame a backend's loop
// would run: a replay in the window plays its recorded frames this way, as many as the time
// covers at the replay's speed, and none while it is paused.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  virtual void drive(double realSeconds) = 0;
  // Whether time passing shows something new even though nothing in the runtime moves: a replay
  // that plays keeps the window framing at the display's rate.
  virtual bool playing() const = 0;
};

}  // namespace engine
