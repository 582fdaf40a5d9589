#pragma once

#include "engine/component.h"
#include "engine/liveness.h"

// The sound effects' component: like the music, the main menu's first copy outlives every scene
// load and plays at the stored effects volume.
class SoundPlayer : public engine::Component {
 public:
  std::string_view typeName() const override { return "SoundPlayer"; }
  void describe(engine::Members& members) override;
  void start() override;

  static inline engine::WeakRef<SoundPlayer> Instace;
  bool IsMainMenue = false;
};
