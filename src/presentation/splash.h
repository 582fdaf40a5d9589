#pragma once

#include "engine/component.h"

// The start-up scene's one job: move on to the main menu a moment after the first frame, with no
// input from the player.
class splash : public engine::Component {
 public:
  std::string_view typeName() const override { return "splash"; }
  void describe(engine::Members& members) override;
  void start() override;

  void ToMainMenuScreen();
};
