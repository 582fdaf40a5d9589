#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/opponent/computer_level.h"

namespace app {

// The game's three modes, by the names the game gives them.
enum class SimulatedMode { SinglePlayer, MultiPlayer, VsComputer };

const char* simulatedModeName(SimulatedMode mode);
std::optional<SimulatedMode> simulatedModeNamed(std::string_view name);

// What `farkle simulate` plays. A goal or a bet left out is the one the mode's bet screen opens
// with.
struct SimulationOptions {
  SimulatedMode mode = SimulatedMode::VsComputer;
  int matches = 0;
  std::uint64_t firstSeed = 1;
  bool powerDice = false;
  std::optional<int> goal;
  std::optional<int> bet;
  bool json = false;
  // Player 1 plays the odds instead of tapping as a person would.
  bool perfectPlayer1 = false;
  ComputerLevel level = ComputerLevel::NORMAL;
  // A data folder whose match records get every match; none when empty.
  std::string recordInto;
};

}  // namespace app
