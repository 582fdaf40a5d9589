#pragma once

#include "art/sound_clips.h"
#include "art/synth.h"

namespace art {

// One effect of the match, rendered at its own loudness: dice and buttons short and dry, the
// moments of the match (a farkle, a free roll, the end) as small tunes.
synth::Track effectSound(HudSound sound);

}  // namespace art
