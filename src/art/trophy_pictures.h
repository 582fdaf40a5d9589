#pragma once

#include <string>

#include "engine/assets.h"

namespace art {

// The trophies of the game-over dialogs, drawn at their own size.
enum class Metal { Gold, Silver };
engine::Picture trophyPicture(std::string name, Metal metal);

}  // namespace art
