#pragma once

#include <string>

#include "game/state/app_controller.h"

// The tag that ends a two-player wallet key: "Player1" or "Player2" directly followed by the
// mode's name, as in "Player2VsCOMPUTER". Stored keys depend on this spelling.
std::string playerTag(AppController::PlayerTurn player, AppController::GamePlayMode mode);
