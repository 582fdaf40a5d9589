/*
 * Restores the stored computer level when the screen starts, and stores each new choice before
 * moving the marker to it. The row is active only in computer mode.
 */
#include "menus/computer_level_choice.h"

#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "game/match/play_mode.h"
#include "menus/bet_buttons.h"
#include "menus/ui_controller.h"

void ComputerLevelChoice::describe(engine::Members& members) {
  members.field(MEMBER(LevelButtons)).field(MEMBER(uI_ControllerScipt)).field(MEMBER(chosenLevel));
}

void ComputerLevelChoice::start() {
  chosenLevel = storedComputerLevel(runtime().settings());
  markChosen();
  object().setActive(match::computerMode());
}

void ComputerLevelChoice::SelectComputerLevel(ComputerLevel level) {
  chosenLevel = level;
  storeComputerLevel(runtime().settings(), level);
  markChosen();
  if (uI_ControllerScipt != nullptr) uI_ControllerScipt->ButtonClickFun();
}

void ComputerLevelChoice::markChosen() {
  // The position in the list is compared with the level's value, so the buttons have to be in enum
  // order, and none may be null.
  for (std::size_t level = 0; level < LevelButtons.size(); ++level) {
    engine::SceneObject* marker = bet_buttons::marker(*LevelButtons[level]);
    if (marker != nullptr) marker->setActive(level == static_cast<std::size_t>(chosenLevel));
  }
}
