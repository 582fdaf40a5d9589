#pragma once

#include "engine/component.h"

// Sits on the game-over dialogs: every time one of them comes up it asks for an interstitial.
// Unlike the match screen's own request, it does not skip the first one of a run.
class PassEventAppMetrica : public engine::Component {
 public:
  std::string_view typeName() const override { return "PassEventAppMetrica"; }
  void describe(engine::Members& members) override;
  void onEnable() override;

  bool IsGameOver = false;
};
