#pragma once

#include "game/state/app_controller.h"

// Whether the next match lets players spend power chips on power dice.
inline bool powerDiceOn() {
  return AppController::powerChipsSerive == AppController::PowerChipsSerive::PowerChips_SerivceOnn;
}
