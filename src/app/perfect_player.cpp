/*
 * Plays player 1's side of a simulated match through taps and presses on the runtime, at most one
 * for each call of move. After a throw, plan asks the adviser for the best keep and whether to
 * bank, and stores both answers. Later calls of move tap the kept dice one by one, then press the
 * collect button or tap the cup. planned_ ties these calls together: plan sets it, and banking or
 * tapping the cup clears it, so the next throw is planned afresh.
 */
#include "app/perfect_player.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/rules/match_odds.h"
#include "game/rules/odds_tables.h"

namespace app {

namespace {

bool diceOnTheTable(const GameManager& match) {
  return std::any_of(match.RollDicesArr.begin(), match.RollDicesArr.end(),
                     [](const engine::SceneObject* die) { return die->activeSelf(); });
}

bool setAside(const engine::SceneObject* die) {
  return die->get<RollDiceController>()->slectStatus == RollDiceController::SlectStatus::Selected;
}

// Every lit die of the throw: what the normal computer would keep.
std::vector<engine::SceneObject*> litDice(const GameManager& match) {
  std::vector<engine::SceneObject*> lit;
  for (engine::SceneObject* die : match.NumberOfDiceRollObj_FromBaskitlist) {
    if (die->get<RollDiceController>()->IsRightDiceSelectedHightlight) lit.push_back(die);
  }
  return lit;
}

}  // namespace

PerfectPlayer1::PerfectPlayer1(engine::Runtime& runtime, int goal, bool humanFirst)
    : runtime_(runtime), goal_(goal), humanFirst_(humanFirst) {}

void PerfectPlayer1::tapCup(GameManager& match) {
  planned_ = false;
  runtime_.pointerRelease(match.farkleDustBinController->object());
}

// Right after the analysis the free list is the throw.
void PerfectPlayer1::plan(GameManager& match) {
  planned_ = true;
  // A run that never lets player 1 play the odds never makes their tables.
  if (!adviser_) adviser_ = std::make_unique<rules::Adviser>(odds_tables::of(goal_));
  odds_tables::finish(adviser_->alone());
  const std::vector<engine::SceneObject*>& thrown = match.NumberOfDiceRollObj_FromBaskitlist;
  const rules::OddsPosition position = match_odds::playerOneAfterThrow(match, thrown, humanFirst_);
  if (!rules::impossibility(position)) {
    adviser_->advise(position, advice_);
    if (!advice_.moves.empty()) {
      const rules::MoveOdds& best = advice_.moves.front();
      keep_ = match_odds::diceOfKeep(best.keep, thrown);
      // A tie banks: chances of 0.6 and 0.6 give true. A move without a bank chance gives false
      // and throws on.
      bank_ = best.bankChance && *best.bankChance >= best.throwChance;
      return;
    }
  }
  // Reached when the odds call the position impossible or offer no move, so that the match still
  // goes on.
  keep_ = litDice(match);
  bank_ = true;
}

void PerfectPlayer1::move(GameManager& match) {
  if (match.FarkleMinusBtn->activeSelf() || !diceOnTheTable(match) || match.IsFarkleFound) {
    tapCup(match);
    return;
  }
  if (!planned_) plan(match);
  // The first die not yet set aside is tapped and the call ends. The next call looks at the
  // statuses again and so reaches the next die.
  for (engine::SceneObject* die : keep_) {
    if (!setAside(die)) {
      runtime_.pointerRelease(*die);
      return;
    }
  }
  engine::Button& collect = *match.CollectScoreBtn->get<engine::Button>();
  // A wish to bank is not enough: while the button is hidden or not interactable, the cup is
  // tapped instead.
  if (bank_ && match.CollectScoreBtn->activeInHierarchy() && collect.interactable) {
    planned_ = false;
    runtime_.press(collect);
    return;
  }
  tapCup(match);
}

}  // namespace app
