#pragma once

#include <optional>

#include "engine/input/ui_focus.h"
#include "engine/render/frame_description.h"

namespace engine {

class Runtime;

// Whether the next frame can look different without any input. Moving: the runtime has
// something under way (a delayed call, a sequence, a tween, a scene to load) or a burst of
// particles plays. Ambient: only looping animations play (a pulsing marker while the game waits
// for the player), which need not be drawn at the full frame rate.
enum class Motion { Still, Ambient, Moving };
Motion motion(const Runtime& runtime);
inline bool moving(const Runtime& runtime) { return motion(runtime) != Motion::Still; }

// Decides frame by frame whether the window must be drawn again, so that a game waiting for the
// player draws nothing. A frame is drawn when input arrived or the window needs it, while
// anything moves (and in the frame in which it stops), and whenever what the frame would show
// differs from the frame drawn last, whatever changed it (what another thread handed to the
// screen overlay, a component's own update).
class RedrawTracker {
 public:
  // Input arrived, or the window was resized, exposed or restored: the next frame is drawn.
  void invalidate() { invalid_ = true; }
  // Before the runtime's frame.
  void beforeFrame(const Runtime& runtime) { movedBefore_ = moving(runtime); }
  // After the runtime's frame: true when it must be drawn, which the caller then does.
  bool needsDrawing(const Runtime& runtime, const UiFocus* focus);
  // What moved once the last frame had run, as needsDrawing found it.
  Motion motionAfterFrame() const { return motionAfter_; }
  bool movingAfterFrame() const { return motionAfter_ != Motion::Still; }

 private:
  bool invalid_ = true;
  bool movedBefore_ = false;
  Motion motionAfter_ = Motion::Still;
  std::optional<FrameDescription> lastDrawn_;
};

}  // namespace engine
