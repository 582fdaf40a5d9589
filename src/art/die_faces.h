#pragma once

#include <vector>

#include "engine/assets.h"

namespace art {

// The two sets of die faces: thrown dice, which the match tints white, green when they score
// and grey when they are set aside, and the smaller dice laid on a board row, drawn in their
// own warmer colours. Freshly drawn on each call; dice_pictures.h keeps the shared ones.
enum class DieSet { Thrown, Board };

// Six faces, indexed by the die face 0..5.
std::vector<engine::Picture> drawDieFaces(DieSet set);

}  // namespace art
