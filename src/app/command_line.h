#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/odds_command.h"
#include "app/simulation_options.h"

namespace app {

enum class Mode { Play, Script, Simulate, Monkey, Odds, Help, Version };

struct WindowSize {
  int width = 0;
  int height = 0;
};

// What the command line asks for. Empty or absent fields take the defaults of the mode.
struct CommandLine {
  Mode mode = Mode::Play;
  std::string scriptFile;
  std::string dataDir;
  std::optional<WindowSize> windowSize;  // play only
  bool fullscreen = false;               // play only
  std::uint64_t seed = 1;                // simulate: the first match's seed; monkey: its seed
  SimulationOptions simulation;          // simulate only
  int monkeyActions = 5000;              // monkey only
  OddsOptions odds;                      // odds only
};

// The command line, or the one line that says what is wrong with it.
struct ParsedCommandLine {
  CommandLine commandLine;
  std::string error;  // empty when the command line is sound
  std::string help;   // for Mode::Help: the help of the command asked about
};

// `arguments` are the words after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace app
