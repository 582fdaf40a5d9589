#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

// `farkle odds`: the chance of winning after every legal move of a moment of a turn.
namespace app {

// The options as typed; what they mean together is checked when the command runs.
struct OddsOptions {
  std::string mode;
  int goal = 0;
  int round = 0;
  int banked = 0;
  int turn = 0;
  int streak = 0;
  std::string dice;
  int throwing = 0;
  int computer = 0;
  int computerStreak = 0;
  std::string first;
  bool json = false;
  // Which of the choice options were given at all.
  bool diceGiven = false;
  bool throwingGiven = false;
  bool computerGiven = false;
  bool computerStreakGiven = false;
  bool firstGiven = false;
};

CLI::App* addOddsCommand(CLI::App& program, OddsOptions& options);
// After parsing: notes which options were given.
void readOddsOptions(const CLI::App& command, OddsOptions& options);

// Prints the moves best first; a position that cannot occur gets one line on `errors` and
// status 2.
int runOdds(const OddsOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace app
