#include "game/rules/hint_adviser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/ui/text_label.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/rules/match_odds.h"
#include "game/rules/odds_tables.h"
#include "game/rules/shipped_odds_tables.h"

namespace {

constexpr int kPercent = 100;

// A chance in whole percent, never rounded up to a certain win or down to a certain loss.
int percentOf(double chance) {
  if (chance >= 1.0) return kPercent;
  if (chance <= 0.0) return 0;
  return std::clamp(static_cast<int>(std::lround(chance * kPercent)), 1, kPercent - 1);
}

std::string lineOf(const rules::MoveOdds& best, bool powersLeftOut) {
  std::string line = fmt::format("Win {}%", percentOf(best.throwChance));
  if (best.bankChance) line += fmt::format(" · bank {}%", percentOf(*best.bankChance));
  if (powersLeftOut) line += " · powers left out";
  return line;
}

engine::TextLabel* lineLabel(engine::SceneObject& line) {
  if (auto* own = line.get<engine::TextLabel>()) return own;
  for (const auto& child : line.children()) {
    if (auto* label = child->get<engine::TextLabel>()) return label;
  }
  return nullptr;
}

}  // namespace

void HintAdviser::describe(engine::Members& members) {
  members.field(MEMBER(HintSwitchMark))
      .field(MEMBER(AdviceLine))
      .field(MEMBER(HintRings))
      .field(MEMBER(IsHintOn))
      .field(MEMBER(AdviceText))
      .field(MEMBER(AdviceKeep))
      .operation("ToggleHint", this, &HintAdviser::ToggleHint);
}

void HintAdviser::start() {
  // Every round keeps the order of the first.
  humanFirst_ = match::player1Moves();
  IsHintOn = runtime().settings().getInt(kHintSettingKey, 0) != 0;
  showSwitch();
  hideAdvice();
}

void HintAdviser::ToggleHint() {
  IsHintOn = !IsHintOn;
  runtime().settings().setInt(kHintSettingKey, IsHintOn ? 1 : 0);
  showSwitch();
  if (!IsHintOn) hideAdvice();
}

void HintAdviser::showSwitch() {
  if (HintSwitchMark != nullptr) HintSwitchMark->setActive(IsHintOn);
}

bool HintAdviser::busy() const { return IsHintOn && (!adviser_ || !adviser_->ready()); }

bool HintAdviser::humanMoves() const { return !match::computerMode() || match::player1Moves(); }

void HintAdviser::update() {
  if (!IsHintOn) return;
  GameManager* game = GameManager::GM_INSTANCE.get();
  if (game == nullptr) return;
  if (!adviser_) {
    adviser_ = std::make_unique<rules::Adviser>(odds_tables::of(AppController::CurrentGoalValue));
    // The exact table of a match against the computer is unpacked with the tables, rather than
    // at the first throw.
    if (match::twoPlayerMode()) {
      rules::exactOddsTable(AppController::CurrentGoalValue,
                            humanFirst_ ? rules::FirstMover::Human : rules::FirstMover::Computer);
    }
  }
  const bool awaiting = game->awaitsRollAnalysis();
  if (awaiting) {
    hideAdvice();
    throwPending_ = false;
  } else if (wasAwaitingAnalysis_) {
    throwPending_ = true;
  }
  wasAwaitingAnalysis_ = awaiting;
  if (!humanMoves() || game->IsFarkleFound) {
    hideAdvice();
    throwPending_ = false;
    return;
  }
  if (!odds_tables::advance(adviser_->alone())) return;
  if (throwPending_) {
    throwPending_ = false;
    advise(*game);
  }
}

void HintAdviser::advise(GameManager& game) {
  const std::vector<engine::SceneObject*>& thrown = game.NumberOfDiceRollObj_FromBaskitlist;
  // Two people on one device: each sees the advice of the own seat.
  const rules::OddsPosition position =
      match::player1Moves() ? match_odds::playerOneAfterThrow(game, thrown, humanFirst_)
                            : match_odds::computerAfterThrow(game, thrown, humanFirst_);
  // A power die can leave the match where the model has no place (a cancelled farkle, say):
  // then there is no advice rather than a wrong one.
  if (rules::impossibility(position)) return;
  adviser_->advise(position, advice_);
  if (advice_.moves.empty()) return;
  const rules::MoveOdds& best = advice_.moves.front();
  AdviceText = lineOf(best, match::powerDiceOn());
  AdviceKeep = rules::pipsOf(best.keep, " ");
  if (AdviceLine != nullptr) {
    if (engine::TextLabel* text = lineLabel(*AdviceLine)) text->text = AdviceText;
    AdviceLine->setActive(true);
  }
  ringKeep(game, best.keep);
}

// The ring goes round dice of the thrown ones showing the keep's faces, as many of each.
void HintAdviser::ringKeep(const GameManager& game, const rules::FaceCounts& keep) {
  const std::vector<engine::SceneObject*> ringed =
      match_odds::diceOfKeep(keep, game.NumberOfDiceRollObj_FromBaskitlist);
  for (std::size_t die = 0; die < game.RollDicesArr.size() && die < HintRings.size(); ++die) {
    HintRings[die]->setActive(std::find(ringed.begin(), ringed.end(), game.RollDicesArr[die]) !=
                              ringed.end());
  }
}

void HintAdviser::hideAdvice() {
  AdviceText.clear();
  AdviceKeep.clear();
  if (AdviceLine != nullptr) AdviceLine->setActive(false);
  for (engine::SceneObject* ring : HintRings) ring->setActive(false);
}
