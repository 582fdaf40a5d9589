#pragma once

#include "engine/assets.h"

namespace art {

// A white ring, drawn the first time it is asked for: the adviser's mark around a die, tinted by
// the scene, and unlike the lit colour it leaves the die's own face and colour alone.
const engine::Picture& hintRing();

}  // namespace art
