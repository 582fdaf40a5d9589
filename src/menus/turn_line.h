#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class TextLabel;
}  // namespace engine

// Where the turn in play stands, as the player to move reads it over the controls.
struct TurnStanding {
  int points = 0;          // on the turn's rows so far
  int totalAfterBank = 0;  // the mover's grand total once those points are banked, while open
  bool bankOpen = false;   // the collect button may be pressed now
  bool operator==(const TurnStanding&) const = default;
};

// "TURN 350 · BANK → 1400" while the turn may bank; below the threshold, from how many points it
// may; at or above it just after a throw, that a die of that throw must be set aside first.
std::string turnLineText(const TurnStanding& standing);

// The turn line of the match's heads-up display: the points of the turn in play and what banking
// them makes of the total, or what banking still waits for. It stays empty while no turn can go
// on: a farkle's throw on show or its farkle-minus offer, and the match's end.
class TurnLine : public engine::Component {
 public:
  std::string_view typeName() const override { return "TurnLine"; }
  void update() override;

  engine::TextLabel* label = nullptr;
  engine::Color openColor{};    // while the turn may bank
  engine::Color closedColor{};  // while it may not yet

 private:
  // The line changes a few times a turn; it is written again only then, not every frame.
  std::optional<TurnStanding> written_;
  std::string writtenText_;
};
