/*
 * Registers the slot's fields with the engine and, at start, enables the collider on its object if
 * there is one.
 */
#include "game/match/board_active_dice_controller.h"

#include "engine/collider.h"

void BoardActiveDiceController::describe(engine::Members& members) {
  members.field(MEMBER(ClickDiceRef))
      .field(MEMBER(BoardLevel_DiceNumber))
      .field(MEMBER(DiceScorePoint));
}

void BoardActiveDiceController::start() {
  if (auto* collider = object().get<engine::Collider2D>()) collider->setEnabled(true);
}
