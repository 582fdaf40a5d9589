#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/odds_command.h"
#include "app/simulation_options.h"

namespace app {

enum class Mode {
  Play,
  Script,
  Simulate,
  Monkey,
  Odds,
  Replay,
  RecordExport,
  Stats,
  Help,
  Version
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// What the command line asks for. Empty or absent fields take the defaults of the mode.
struct CommandLine {
  Mode mode = Mode::Play;
  std::string scriptFile;
  std::string dataDir;
  std::optional<WindowSize> windowSize;  // play and replay in a window
  bool fullscreen = false;               // play and replay in a window
  std::uint64_t seed = 1;                // simulate: the first match's seed; monkey: its seed
  SimulationOptions simulation;          // simulate only
  int monkeyActions = 5000;              // monkey only
  // replay: the record, as "--last" (the default), an id or a file; record export: the id.
  std::string record;
  bool headless = false;     // replay only
  double replaySpeed = 1.0;  // replay only
  std::string exportFile;    // record export only
  bool json = false;         // stats only
  OddsOptions odds;          // odds only
};

// The command line, or the one line that says what is wrong with it.
struct ParsedCommandLine {
  CommandLine commandLine;
  std::string error;  // empty when the command line is sound
  std::string help;   // for Mode::Help: the help of the command asked about
};

// A record named by its id: a whole number; anything else names a file.
std::optional<long long> recordId(const std::string& text);

// `arguments` are the words after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace app
