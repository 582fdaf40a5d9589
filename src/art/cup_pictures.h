#pragma once

#include "engine/assets.h"

namespace art {

// A fresh drawing of the cup; cupPicture() keeps the shared one.
engine::Picture drawCupPicture();

}  // namespace art
