#pragma once

#include "engine/component.h"

namespace engine {

// On a dialog that holds the game still while it is open, as a phone's pause menu does: while its
// object is active the game's clock stands still, with the delayed calls, sequences, tweens and
// animations that run on it, exactly as under a full-screen overlay. The frames' own clock runs
// on. Whatever the dialog shows must therefore not move by the game's clock.
class PausesGame : public Component {
 public:
  std::string_view typeName() const override { return "PausesGame"; }
};

}  // namespace engine
