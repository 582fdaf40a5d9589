#pragma once

#include "game/state/app_controller.h"

// The questions about the app state that nearly every match operation asks.
namespace match {

inline bool twoPlayerMode() {
  return AppController::gamePlayMode != AppController::GamePlayMode::SINGLE_PLAYER;
}

inline bool computerMode() {
  return AppController::gamePlayMode == AppController::GamePlayMode::VsCOMPUTER;
}

inline bool powerDiceOn() {
  return AppController::powerChipsSerive == AppController::PowerChipsSerive::PowerChips_SerivceOnn;
}

inline bool player1Moves() {
  return AppController::Player_Turn == AppController::PlayerTurn::PLAYER_1;
}

}  // namespace match
