#pragma once

#include "engine/assets.h"
#include "engine/math.h"

// The hand that plays for the computer: a white cartoon glove seen from the back, its index
// finger pointing straight up, that glides over the table and presses what the computer chose.
namespace art {

// Where the fingertip presses, as shares of the picture's width and height from its top-left:
// top centre, just inside the tip, so a scene can set the tip exactly on a die or a button.
inline constexpr engine::Vec2 kHandFingertip{0.5f, 0.04f};

// Drawn on first use and shared from then on.
const engine::Picture& pointerHandPicture();
// A fresh drawing, for measuring what start-up drawing costs; the game uses the shared one.
engine::Picture drawPointerHandPicture();

}  // namespace art
