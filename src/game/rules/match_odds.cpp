#include "game/rules/match_odds.h"

#include <algorithm>
#include <numeric>

#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/roll_dice_controller.h"
#include "game/rules/odds_advice.h"

namespace match_odds {

namespace {

int sumOf(const GameManager::RoundScores& rounds) {
  return std::accumulate(rounds.begin(), rounds.end(), 0);
}

rules::Face faceOf(const engine::SceneObject* die) {
  return die->get<RollDiceController>()->DiceNumber;
}

// What both seats share: the goal, the round, the turn so far (the rows before this throw's)
// and the dice thrown. The mover's round entry on the sheet is the turn in progress, so it is
// left out of the mover's banked total.
rules::OddsPosition sharedPart(const GameManager& game,
                               const std::vector<engine::SceneObject*>& thrown,
                               const GameManager::RoundScores& moverRounds) {
  rules::OddsPosition position;
  position.goal = AppController::CurrentGoalValue;
  position.round = game.roundCounter + 1;
  position.banked = sumOf(moverRounds) - moverRounds[static_cast<std::size_t>(game.roundCounter)];
  const auto& rows = GameManager::CurrentLevelTotalpointScore;
  position.turn = std::accumulate(rows.begin(), rows.end(), 0) -
                  rows[static_cast<std::size_t>(game.rollDiceFlipLevel)];
  for (const engine::SceneObject* die : thrown) position.dice.push_back(faceOf(die));
  return position;
}

}  // namespace

rules::OddsPosition playerOneAfterThrow(const GameManager& game,
                                        const std::vector<engine::SceneObject*>& thrown,
                                        bool humanFirst) {
  rules::OddsPosition position = sharedPart(game, thrown, GameManager::P1_AllRoundTotalPointScore);
  position.mode =
      match::twoPlayerMode() ? rules::OddsMode::VsComputer : rules::OddsMode::SinglePlayer;
  position.streak = game.currentRowFarkleCountP1;
  position.computer = sumOf(GameManager::P2_AllRoundTotalPointScore);
  position.computerStreak = std::min(game.CurrentRowFarkleCountP2, rules::kMostComputerStreak);
  position.first = humanFirst ? rules::FirstMover::Human : rules::FirstMover::Computer;
  return position;
}

// The computer's counter goes on past the penalty and the odds' player counter does not; from
// two on, the next first farkle costs a penalty in both.
rules::OddsPosition computerAfterThrow(const GameManager& game,
                                       const std::vector<engine::SceneObject*>& thrown,
                                       bool humanFirst) {
  rules::OddsPosition position = sharedPart(game, thrown, GameManager::P2_AllRoundTotalPointScore);
  position.mode = rules::OddsMode::VsComputer;
  position.playerTwo = true;
  position.streak = std::min(game.CurrentRowFarkleCountP2, rules::kMostStreak);
  position.computer = sumOf(GameManager::P1_AllRoundTotalPointScore);
  position.computerStreak = game.currentRowFarkleCountP1;
  position.first = humanFirst ? rules::FirstMover::Computer : rules::FirstMover::Human;
  return position;
}

std::vector<engine::SceneObject*> diceOfKeep(const rules::FaceCounts& keep,
                                             const std::vector<engine::SceneObject*>& thrown) {
  rules::FaceCounts left = keep;
  std::vector<engine::SceneObject*> dice;
  for (engine::SceneObject* die : thrown) {
    auto& count = left[static_cast<std::size_t>(faceOf(die))];
    if (count == 0) continue;
    --count;
    dice.push_back(die);
  }
  return dice;
}

}  // namespace match_odds
