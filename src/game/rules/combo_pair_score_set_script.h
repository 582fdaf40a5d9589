#pragma once

#include "engine/component.h"

// The combo line of a board row: the value of the set of three or more equal dice that the row
// shows, 0 while it shows none. The wrong-selection guard reads it to let a die that scores
// nothing alone stand beside a set.
class ComboPairScoreSetScript : public engine::Component {
 public:
  std::string_view typeName() const override { return "ComboPairScoreSetScript"; }
  void describe(engine::Members& members) override;

  int ComboPairScoreValue = 0;
};
