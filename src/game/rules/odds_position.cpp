/*
 * Decides whether a position could arise in a match and, if not, says in words what rules it out.
 * The checks go from plain ranges to reachable totals, the first to fail gives the message, and
 * later ones lean on the ranges settled before them. Turn scores are looked up in a set of states
 * found once by walking the throw table, while grand totals are held against the lowest that the
 * turns played allow.
 */
#include "game/rules/odds_position.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "game/rules/computer_turn.h"
#include "game/rules/single_player_odds.h"

namespace rules {

namespace {

// Turn scores beyond this many steps can be reached with any number of dice left.
constexpr int kTurnsExplored = 200;

// Holds for negative totals too: the remainder of an exact multiple is 0 whatever its sign.
bool onStep(int points) { return points % kPointStep == 0; }

// Every (turn score, dice to throw) a turn can pass through, from its first throw of six.
const std::set<std::pair<int, int>>& reachableTurns() {
  static const std::set<std::pair<int, int>> reached = [] {
    std::set<std::pair<int, int>> found{{0, static_cast<int>(kMaxDice)}};
    std::vector<std::pair<int, int>> waiting(found.begin(), found.end());
    while (!waiting.empty()) {
      const auto [steps, dice] = waiting.back();
      waiting.pop_back();
      for (const DiceThrow& thrown : ThrowTable::instance().of(dice).throws) {
        for (const Keep& keep : thrown.keeps) {
          const std::pair<int, int> next{steps + keep.steps, keep.diceLeft};
          // The insert succeeds only for a pair not met before, so each is expanded once. Together
          // with the cap on steps this ends the walk, even where a keep leads back to the same
          // number of dice.
          if (next.first <= kTurnsExplored && found.insert(next).second) waiting.push_back(next);
        }
      }
    }
    return found;
  }();
  return reached;
}

bool turnReachable(int turnSteps, int dice) {
  return turnSteps > kTurnsExplored || reachableTurns().count({turnSteps, dice}) > 0;
}

// The lowest grand total after `played` turns with the counter at `streak`: the fewest banks of
// the threshold each and as many penalties as the other farkles allow. Without a bank every turn
// farkled, and the counter and total follow from the number of turns alone.
std::optional<std::string> bankedProblem(int banked, int played, int streak) {
  if (!onStep(banked)) return fmt::format("banked {} is not a multiple of {}", banked, kPointStep);
  // The division drops farkles that do not fill a whole group; they are the counter compared on
  // the next line.
  const int onlyFarkles = -kPenaltySteps * kPointStep * (played / kFarklesForPenalty);
  // Without a bank there is exactly one possible total, hence an equality and not a floor.
  if (streak == played % kFarklesForPenalty && banked == onlyFarkles) return std::nullopt;
  int lowest = 0;
  bool anyBank = false;
  // The last `streak` turns were farkles, so a bank fits only in the turns before them: after 5
  // turns with a counter of 2, one to three banks are tried. When the counter equals the turns
  // played, the loop does not run and the total is refused.
  for (int banks = 1; banks <= played - streak; ++banks) {
    const int penalties = (played - streak - banks) / kFarklesForPenalty;
    const int total = banks * kBankThreshold + penalties * kFarklePenalty;
    lowest = anyBank ? std::min(lowest, total) : total;
    anyBank = true;
  }
  // Only a floor is checked; any higher total in step passes.
  if (anyBank && banked >= lowest) return std::nullopt;
  return fmt::format("banked {} cannot be reached in {} turns with farkle counter {}", banked,
                     played, streak);
}

std::optional<std::string> computerProblem(const OddsPosition& position) {
  // Moving first gives the computer one turn more than the player has finished: in round 3 it has
  // played 3 turns, otherwise 2.
  const int played = position.round - 1 + (position.first == FirstMover::Computer ? 1 : 0);
  if (position.computerStreak < 0 || position.computerStreak > kMostComputerStreak) {
    return fmt::format("computer farkle counter {} is not 0 to {}", position.computerStreak,
                       kMostComputerStreak);
  }
  if (position.computerStreak > played) {
    return fmt::format("computer farkle counter {} after {} computer turns",
                       position.computerStreak, played);
  }
  if (!onStep(position.computer)) {
    return fmt::format("computer total {} is not a multiple of {}", position.computer, kPointStep);
  }
  // Its first two farkles in a row cost nothing, every further one a penalty.
  const int lowest = kFarklePenalty * std::max(0, played - kMostStreak);
  // Before its first turn the floor is 0, which alone would let a positive total through, hence
  // the second test.
  if (position.computer < lowest || (played == 0 && position.computer != 0)) {
    return fmt::format("computer total {} cannot be reached in {} turns", position.computer,
                       played);
  }
  return std::nullopt;
}

std::optional<std::string> turnProblem(const OddsPosition& position) {
  if (position.turn < 0 || !onStep(position.turn)) {
    return fmt::format("turn score {} is not a multiple of {} from 0", position.turn, kPointStep);
  }
  // Dice that show decide the count; `throwing` matters only when there are none.
  const int dice =
      position.dice.empty() ? position.throwing : static_cast<int>(position.dice.size());
  if (dice < 1 || dice > static_cast<int>(kMaxDice)) {
    return fmt::format("{} dice: a throw has 1 to {}", dice, kMaxDice);
  }
  if (!std::all_of(position.dice.begin(), position.dice.end(), isFace)) {
    return "a die shows 1 to 6 pips";
  }
  if (!turnReachable(position.turn / kPointStep, dice)) {
    return fmt::format("a turn score of {} cannot leave {} dice to throw", position.turn, dice);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> impossibility(const OddsPosition& position) {
  if (position.goal <= 0 || position.goal > kLargestGoal || !onStep(position.goal)) {
    return fmt::format("goal {} is not a multiple of {} from {} to {}", position.goal, kPointStep,
                       kPointStep, kLargestGoal);
  }
  if (position.round < 1 || position.round > kRoundCount) {
    return fmt::format("round {} is not 1 to {}", position.round, kRoundCount);
  }
  const int played = position.round - 1;
  if (position.streak < 0 || position.streak > kMostStreak || position.streak > played) {
    return fmt::format("farkle counter {} is not 0 to {} in round {}", position.streak,
                       std::min(kMostStreak, played), position.round);
  }
  // The counter is known here to lie between 0 and the turns played, which the loop over banks
  // counts on.
  if (auto problem = bankedProblem(position.banked, played, position.streak)) return problem;
  if (auto problem = turnProblem(position)) return problem;
  // In single-player mode the computer fields are not looked at, so their values do not matter.
  if (position.mode == OddsMode::VsComputer) return computerProblem(position);
  return std::nullopt;
}

}  // namespace rules
