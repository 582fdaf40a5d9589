#include "game/match/board_active_dice_controller.h"

#include "engine/collider.h"

void BoardActiveDiceController::describe(engine::Members& members) {
  members.field("ClickDiceRef", ClickDiceRef)
      .field("BoardLevel_DiceNumber", BoardLevel_DiceNumber)
      .field("DiceScorePoint", DiceScorePoint);
}

void BoardActiveDiceController::start() {
  if (auto* collider = object().get<engine::Collider2D>()) collider->setEnabled(true);
}
