#include "game/opponent/expert_play.h"

#include <algorithm>
#include <numeric>

#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/state/app_controller.h"

namespace {

int sumOf(const GameManager::RoundScores& rounds) {
  return std::accumulate(rounds.begin(), rounds.end(), 0);
}

}  // namespace

ExpertPlay::ExpertPlay(int goal)
    : adviser_(std::clamp(goal, rules::kPointStep, rules::kLargestGoal),
               rules::SinglePlayerOdds::Building::Later) {}

std::optional<ExpertPlay::Choice> ExpertPlay::choose(
    const GameManager& game, const std::vector<engine::SceneObject*>& thrown, bool humanFirst) {
  rules::OddsPosition position;
  position.mode = rules::OddsMode::VsComputer;
  position.playerTwo = true;
  position.goal = AppController::CurrentGoalValue;
  position.round = game.roundCounter + 1;
  const auto round = static_cast<std::size_t>(game.roundCounter);
  position.banked = sumOf(GameManager::P2_AllRoundTotalPointScore) -
                    GameManager::P2_AllRoundTotalPointScore[round];
  const auto& rows = GameManager::CurrentLevelTotalpointScore;
  position.turn = std::accumulate(rows.begin(), rows.end(), 0) -
                  rows[static_cast<std::size_t>(game.rollDiceFlipLevel)];
  position.streak = std::min(game.CurrentRowFarkleCountP2, rules::kMostStreak);
  for (const engine::SceneObject* die : thrown) {
    position.dice.push_back(die->get<RollDiceController>()->DiceNumber);
  }
  position.computer = sumOf(GameManager::P1_AllRoundTotalPointScore);
  position.computerStreak = game.currentRowFarkleCountP1;
  position.first = humanFirst ? rules::FirstMover::Computer : rules::FirstMover::Human;
  if (rules::impossibility(position)) return std::nullopt;
  while (!adviser_.buildMore()) {
  }
  adviser_.advise(position, advice_);
  if (advice_.moves.empty()) return std::nullopt;
  const rules::MoveOdds& best = advice_.moves.front();
  Choice choice;
  choice.bank = best.bankChance && *best.bankChance >= best.throwChance;
  rules::FaceCounts left = best.keep;
  for (engine::SceneObject* die : thrown) {
    auto& count = left[static_cast<std::size_t>(die->get<RollDiceController>()->DiceNumber)];
    if (count == 0) continue;
    --count;
    choice.keep.push_back(die);
  }
  return choice;
}
