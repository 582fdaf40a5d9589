/*
 * Restarts the static state by calling each owning class's own reset.
 */
#include "game/state/run_state.h"

#include "game/match/game_manager.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

void resetRunState() {
  AppController::reset();
  GameManager::resetRunState();
  UI_Controller::resetRunState();
}
