/*
 * Turns the position after a throw into the expert's choice, taking the first move of the
 * adviser's advice. The tables are advanced in steps beforehand, and a choice finishes them before
 * asking for advice.
 */
#include "game/opponent/expert_play.h"

#include "game/rules/match_odds.h"
#include "game/rules/odds_tables.h"
#include "game/rules/shipped_odds_tables.h"

ExpertPlay::ExpertPlay(int goal, bool humanFirst) : adviser_(odds_tables::of(goal)) {
  rules::exactOddsTable(goal, humanFirst ? rules::FirstMover::Human : rules::FirstMover::Computer);
}

bool ExpertPlay::advance() const { return odds_tables::advance(adviser_.alone()); }

std::optional<ExpertPlay::Choice> ExpertPlay::choose(
    const GameManager& game, const std::vector<engine::SceneObject*>& thrown, bool humanFirst) {
  const rules::OddsPosition position = match_odds::computerAfterThrow(game, thrown, humanFirst);
  // Leaves before any table work when the position cannot be judged.
  if (rules::impossibility(position)) return std::nullopt;
  odds_tables::finish(adviser_.alone());
  adviser_.advise(position, advice_);
  if (advice_.moves.empty()) return std::nullopt;
  const rules::MoveOdds& best = advice_.moves.front();
  // Equal chances bank: 0.6 against 0.6 gives true, while a move without a bank chance gives
  // false.
  return Choice{match_odds::diceOfKeep(best.keep, thrown),
                best.bankChance && *best.bankChance >= best.throwChance};
}
