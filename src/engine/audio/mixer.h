#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets.h"

namespace engine {

// The voices that sound at once and how they add up into one mono buffer. Kept apart from the
// device so the arithmetic can be tested without a sound card.
struct MixVoice {
  std::uint64_t id = 0;
  SoundClip clip;
  double position = 0.0;  // in the clip's samples
  float volume = 1.0f;
  bool loop = false;
  bool finished = false;  // set by the mix; the owner drops the voice later
};

// Adds every unfinished voice into `out` (which it clears first), resampling each clip to the
// device's rate, and clamps the sum to -1..1. A voice that runs out is marked finished; a
// looping one wraps.
void mixVoices(std::vector<MixVoice>& voices, float* out, int frames, int deviceRate);

}  // namespace engine
