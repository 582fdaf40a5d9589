#pragma once

#include <vector>

#include "game/rules/odds_position.h"
#include "game/rules/throw_table.h"

namespace engine {
class SceneObject;
}  // namespace engine

class GameManager;

// The match as the odds see it, right after a throw's analysis: the adviser, the expert
// computer and the simulated perfect player read the same numbers the same way.
namespace match_odds {

// Player 1, alone or against player 2 (the computer, or a second person modelled as playing
// like it). `humanFirst`: player 1 moved first in round 1, and so in every round.
rules::OddsPosition playerOneAfterThrow(const GameManager& game,
                                        const std::vector<engine::SceneObject*>& thrown,
                                        bool humanFirst);
// Player 2 from its own seat: the computer, or the second of two people.
rules::OddsPosition computerAfterThrow(const GameManager& game,
                                       const std::vector<engine::SceneObject*>& thrown,
                                       bool humanFirst);

// Dice of `thrown` that show the keep's faces, as many of each, in the order thrown.
std::vector<engine::SceneObject*> diceOfKeep(const rules::FaceCounts& keep,
                                             const std::vector<engine::SceneObject*>& thrown);

}  // namespace match_odds
