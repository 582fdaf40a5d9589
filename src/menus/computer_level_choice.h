#pragma once

#include <vector>

#include "engine/component.h"
#include "game/opponent/computer_level.h"

namespace engine {
class SceneObject;
}  // namespace engine

class UI_Controller;

// The level row of the computer's bet screen: EASY, NORMAL and EXPERT, one marked, the choice
// stored at once. Two people on one device have no computer, so the row hides for them.
class ComputerLevelChoice : public engine::Component {
 public:
  std::string_view typeName() const override { return "ComputerLevelChoice"; }
  void describe(engine::Members& members) override;
  void start() override;

  // In level order; each button's child named by bet_buttons::kMarker marks the chosen one.
  std::vector<engine::SceneObject*> LevelButtons;
  UI_Controller* uI_ControllerScipt = nullptr;
  ComputerLevel chosenLevel = ComputerLevel::NORMAL;

  void SelectComputerLevel(ComputerLevel level);

 private:
  void markChosen();
};
