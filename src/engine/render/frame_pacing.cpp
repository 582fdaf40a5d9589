/*
 * Gives the time to the runtime's next event, held between zero and the motion's longest wait.
 */
#include "engine/render/frame_pacing.h"

#include "engine/runtime.h"

namespace engine {

double idleWaitSeconds(const Runtime& runtime, Motion motion) {
  double longest = motion == Motion::Ambient ? kAmbientFrameSeconds : kIdleWakeSeconds;
  return std::clamp(runtime.nextEventIn().value_or(longest), 0.0, longest);
}

}  // namespace engine
