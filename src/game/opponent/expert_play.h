#pragma once

#include <optional>
#include <vector>

#include "game/rules/odds_advice.h"

namespace engine {
class SceneObject;
}  // namespace engine

class GameManager;

// The EXPERT computer's choices: which of the dice just thrown to keep, and whether to bank
// after them, by the odds of its own win. It sees the match from its own seat: it wins with more
// points than a human who stays below the goal. At the goals of a match against the computer the
// human is modelled as a perfect player, read from the exact tables; elsewhere as the match's
// normal computer (docs/odds.md).
class ExpertPlay {
 public:
  // The exact table of the match's goal and order is unpacked here, as the match starts, rather
  // than at the computer's first throw.
  ExpertPlay(int goal, bool humanFirst);

  // Asked once a frame until its tables are ready; true once they are.
  bool advance() const;

  struct Choice {
    std::vector<engine::SceneObject*> keep;  // dice of `thrown`
    bool bank = false;
  };
  // Nothing when the match is where the odds have no place (after a power die, say); the
  // computer then plays as the normal computer does.
  std::optional<Choice> choose(const GameManager& game,
                               const std::vector<engine::SceneObject*>& thrown, bool humanFirst);

 private:
  rules::Adviser adviser_;
  rules::Advice advice_;
};
