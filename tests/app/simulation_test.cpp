// The balance tool's figures: the same seeds print the same figures in every mode, and terms the
// bet screen cannot offer are refused with one line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/simulate.h"
#include "game/state/run_state.h"

namespace app {
namespace {

constexpr int kMatches = 3;

struct Simulated {
  int status = 0;
  std::string out;
  std::string err;
};

Simulated simulate(const SimulationOptions& options) {
  // The run state is shared by the whole process. Without this reset a run could start from what
  // the one before it left behind, and comparing two runs would prove nothing.
  resetRunState();
  std::ostringstream out;
  std::ostringstream err;
  Simulated run;
  run.status = runSimulation(options, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Everything after the first line, which carries the time the run took.
std::string figures(const std::string& out) { return out.substr(out.find('\n') + 1); }

TEST(Simulation, TheSameSeedsPrintTheSameFiguresInEveryMode) {
  for (SimulatedMode mode :
       {SimulatedMode::SinglePlayer, SimulatedMode::MultiPlayer, SimulatedMode::VsComputer}) {
    SimulationOptions options;
    options.mode = mode;
    options.matches = kMatches;
    options.firstSeed = 5;
    // Power dice are on for single player and against the computer, and off for multiplayer, so
    // the loop covers both settings.
    options.powerDice = mode != SimulatedMode::MultiPlayer;
    const Simulated first = simulate(options);
    const Simulated again = simulate(options);
    SCOPED_TRACE(simulatedModeName(mode));
    // Stops here if the run was refused, since two equally empty outputs would otherwise compare
    // as equal.
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(figures(first.out), figures(again.out));
    EXPECT_NE(first.out.find("player 1: grand total"), std::string::npos) << first.out;
    // Moving the first seed from 5 to 6 must change the figures; this catches output that repeats
    // only because it ignores the seed.
    ++options.firstSeed;
    EXPECT_NE(figures(simulate(options).out), figures(first.out));
  }
}

TEST(Simulation, RefusesTermsTheBetScreenCannotOffer) {
  struct Case {
    const char* name;
    std::optional<int> goal;
    std::optional<int> bet;
    const char* line;
  };
  // Each row sets one term and leaves the other empty, so the refusal can come from that term
  // alone: 3500 falls between two goals on offer, and 101 is one past the largest stake. The first
  // message also relies on power dice being off by default.
  const Case cases[] = {
      {"a goal off the table", 3500, std::nullopt,
       "farkle: bad value for --goal: 3500 (the single-player goals with power dice off are "
       "3000, 4000, 5000, 6000)\n"},
      {"a stake past the slider", std::nullopt, 101,
       "farkle: bad value for --bet: 101 (a single-player stake is 5 to 100)\n"},
  };
  for (const Case& c : cases) {
    SimulationOptions options;
    options.mode = SimulatedMode::SinglePlayer;
    options.matches = kMatches;
    options.goal = c.goal;
    options.bet = c.bet;
    const Simulated run = simulate(options);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.err, c.line) << c.name;
    // Refused terms leave out empty, so no part of a result is printed before the check.
    EXPECT_EQ(run.out, "") << c.name;
  }
}

TEST(Simulation, PrintsTheTermsItPlayedAndJsonOnRequest) {
  SimulationOptions options;
  options.mode = SimulatedMode::SinglePlayer;
  options.matches = 1;
  options.goal = 5000;
  options.bet = 20;
  options.json = true;
  const Simulated run = simulate(options);
  ASSERT_EQ(run.status, 0) << run.err;
  // The 5000 goal's prize of 100 chips and 4 power chips, with the stake above 5 added.
  for (const char* field : {"\"goal\": 5000", "\"bet\": 20", "\"prize\": 120",
                            "\"powerChipPrize\": 4", "\"mode\": \"SINGLE_PLAYER\""}) {
    // The whole stake is added, not just the part above 5: 100 + 20 = 120. Searching for single
    // fields leaves their order and any further fields free to change.
    EXPECT_NE(run.out.find(field), std::string::npos) << field << " in " << run.out;
  }
}

}  // namespace
}  // namespace app
