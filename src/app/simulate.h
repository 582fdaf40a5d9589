#pragma once

// Whole matches played headless from one timed event to the next, with every human player
// tapping as a person would: the cup, every lit die, the collect button and now and then a power
// die. What `farkle simulate` prints, and what the tests use to show that every match ends.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "app/simulation_options.h"

namespace engine {
class Runtime;
}

namespace app {

// The match's terms, as the bet screens write them into the app state. The defaults are those of
// the computer's bet screen: a prize of four times the bet and no power chips, and a higher goal
// with power dice.
struct SimulatedMatch {
  static constexpr int kGoal = 4000;
  static constexpr int kPowerDiceGoal = 5000;

  SimulatedMode mode = SimulatedMode::VsComputer;
  std::uint64_t seed = 1;
  bool powerDice = false;
  int bet = 100;
  int prize = 400;
  int powerChipPrize = 0;
  int goal = kGoal;
  ComputerLevel level = ComputerLevel::NORMAL;
  // Player 1 plays the odds instead of tapping as a person would.
  bool perfectPlayer1 = false;
};

struct MatchOutcome {
  bool finished = false;  // the game-over dialog opened
  std::string stuck;      // what stopped the match otherwise
  int player1Total = 0;
  int player2Total = 0;
  // As the game-over dialog tells it; a two-player match that player 1 did not win is player
  // 2's.
  bool player1Won = false;
  bool player2Won = false;
  // Per player, as their banners came up.
  std::array<int, 2> farkles{};
  std::array<int, 2> freeRolls{};
};

// Plays one whole match on a runtime whose scenes are registered, to its game-over dialog or
// until it is stuck.
MatchOutcome playMatch(engine::Runtime& runtime, const SimulatedMatch& terms);

// Plays the matches of seeds firstSeed, firstSeed + 1, ... and prints what they add up to; 1 when
// a match got stuck, 2 when the bet screen offers no such goal or stake or the matches cannot be
// recorded as asked.
int runSimulation(const SimulationOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
