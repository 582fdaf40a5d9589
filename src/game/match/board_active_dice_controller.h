#pragma once

#include "engine/component.h"
#include "engine/scene_object.h"

// One die slot of a board row: the face it shows, the thrown die it stands for, and the points
// that die earns on its row. A tap on a slot does nothing; dice go back through the thrown die.
class BoardActiveDiceController : public engine::Component {
 public:
  std::string_view typeName() const override { return "BoardActiveDiceController"; }
  void describe(engine::Members& members) override;
  void start() override;

  engine::SceneObject* ClickDiceRef = nullptr;
  int BoardLevel_DiceNumber = 0;
  int DiceScorePoint = 0;
};
