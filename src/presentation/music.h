#pragma once

#include "engine/component.h"
#include "engine/liveness.h"

// The background music's component. The main menu's first copy outlives every scene load, so
// the music runs on from the menu into the match and back without a restart.
class Music : public engine::Component {
 public:
  std::string_view typeName() const override { return "Music"; }
  void describe(engine::Members& members) override;
  void start() override;

  static inline engine::WeakRef<Music> Instace;
  bool IsMainMenue = false;
};
