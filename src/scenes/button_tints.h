#pragma once

#include "engine/math.h"

namespace scenes {

// The tints of the match's plain buttons (collect, take all), which the replay bar's controls
// over the same table share, so that both read as one set.
inline constexpr engine::Color kButtonGreen{0.1f, 0.55f, 0.2f, 1.0f};
inline constexpr engine::Color kButtonTeal{0.1f, 0.45f, 0.5f, 1.0f};

}  // namespace scenes
