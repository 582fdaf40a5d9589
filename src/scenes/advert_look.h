#pragma once

#include "engine/ui/screen_overlay.h"

namespace scenes {

// The adverts drawn over the game in the game's own colours: a deep panel with a gold title and
// an ember close button, and an ivory banner.
engine::OverlayLook advertLook();

}  // namespace scenes
