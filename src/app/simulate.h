#pragma once

// Whole matches against the computer, played headless from one timed event to the next, with
// player 1 tapping as a person would: the cup, every lit die, the collect button and now and
// then a power die. What `farkle simulate` prints, and what the tests use to show that the
// computer always finishes its turns.

#include <cstdint>
#include <ostream>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// The match's terms, as the computer's bet screen sets them: a prize of four times the bet and
// no power chips, and a higher goal with power dice.
struct SimulatedMatch {
  static constexpr int kGoal = 4000;
  static constexpr int kPowerDiceGoal = 5000;

  std::uint64_t seed = 1;
  bool powerDice = false;
  int bet = 100;
  int prize = 400;
  int powerChipPrize = 0;
  int goal = kGoal;
};

struct MatchOutcome {
  bool finished = false;  // the game-over dialog opened
  std::string stuck;      // what stopped the match otherwise
  int player1Total = 0;
  int player2Total = 0;
  bool player1Won = false;
};

// Plays one whole match on a runtime whose scenes are registered, to its game-over dialog or
// until it is stuck.
MatchOutcome playComputerMatch(engine::Runtime& runtime, const SimulatedMatch& terms);

// Plays `matches` matches from seed `firstSeed` on and prints one summary line; 1 when a match
// got stuck.
int runSimulation(int matches, std::uint64_t firstSeed, bool powerDice, std::ostream& out,
                  std::ostream& err);

}  // namespace app
