#include "game/opponent/expert_play.h"

#include <algorithm>

#include "game/rules/match_odds.h"

ExpertPlay::ExpertPlay(int goal)
    : adviser_(rules::SinglePlayerOdds::shared(
          std::clamp(goal, rules::kPointStep, rules::kLargestGoal))) {}

std::optional<ExpertPlay::Choice> ExpertPlay::choose(
    const GameManager& game, const std::vector<engine::SceneObject*>& thrown, bool humanFirst) {
  const rules::OddsPosition position = match_odds::computerAfterThrow(game, thrown, humanFirst);
  if (rules::impossibility(position)) return std::nullopt;
  while (!adviser_.buildMore()) {
  }
  adviser_.advise(position, advice_);
  if (advice_.moves.empty()) return std::nullopt;
  const rules::MoveOdds& best = advice_.moves.front();
  return Choice{match_odds::diceOfKeep(best.keep, thrown),
                best.bankChance && *best.bankChance >= best.throwChance};
}
