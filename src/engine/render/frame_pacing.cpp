#include "engine/render/frame_pacing.h"

#include "engine/runtime.h"

namespace engine {

double idleWaitSeconds(const Runtime& runtime) {
  return std::clamp(runtime.nextEventIn().value_or(kIdleWakeSeconds), 0.0, kIdleWakeSeconds);
}

}  // namespace engine
