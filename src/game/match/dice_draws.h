#pragma once

#include "engine/random.h"

// The throw's faces are a kind of draw of their own, so that scripts and tests steer the dice
// apart from the other draws (who moves first, the computer's round, a robot picture).
inline constexpr engine::DrawKind kDieFaceDraw = 1;
