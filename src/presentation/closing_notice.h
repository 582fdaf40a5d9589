#pragma once

#include "engine/component.h"

// A screen that only tells the player something before the game ends: its button or the back
// key closes the game, and it closes by itself after a while, so that a window nobody looks at
// does not stay open.
class ClosingNotice : public engine::Component {
 public:
  static constexpr double kSecondsShown = 15.0;

  std::string_view typeName() const override { return "ClosingNotice"; }
  void describe(engine::Members& members) override;
  void start() override;
  void update() override;

  void CloseNotice();
};
