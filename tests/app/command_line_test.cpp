/*
 * Gives argument lists, without the program's name, to parseCommandLine and checks the three
 * things it returns: the settings read, the error text and the help text. Most tests are tables of
 * cases run through one loop, so a new case is usually one more row. An empty error marks a list
 * that was accepted, and the settings are compared after that has been checked. Refusals are
 * compared as whole messages, help by fragments.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

// The parser is built into the program alone, not into a library the tests link.
#include "app/command_line.h"

namespace app {
namespace {

struct Good {
  std::vector<std::string> arguments;
  Mode mode;
  std::string scriptFile;
  std::string dataDir;
  // Stays empty when no --size is given, which differs from any size a user can write.
  std::optional<std::pair<int, int>> size;
  bool fullscreen;
};

TEST(CommandLineTest, ReadsEachMode) {
  // No command at all means play, and options may stand on either side of the command. The row
  // with 1x16384 holds a width of 1 and a height of 16384 as accepted sizes. Asking for the
  // version wins over the FILE that script would otherwise demand.
  const Good cases[] = {
      {{}, Mode::Play, "", "", {}, false},
      {{"play"}, Mode::Play, "", "", {}, false},
      {{"--data-dir", "/tmp/d"}, Mode::Play, "", "/tmp/d", {}, false},
      {{"--size", "800x600", "--fullscreen"}, Mode::Play, "", "", std::pair{800, 600}, true},
      {{"play", "--fullscreen", "--size", "1x16384"},
       Mode::Play,
       "",
       "",
       std::pair{1, 16384},
       true},
      {{"script", "a.scenario"}, Mode::Script, "a.scenario", "", {}, false},
      {{"script", "a.scenario", "--data-dir", "d"}, Mode::Script, "a.scenario", "d", {}, false},
      {{"--data-dir", "d", "script", "a.scenario"}, Mode::Script, "a.scenario", "d", {}, false},
      {{"--help"}, Mode::Help, "", "", {}, false},
      {{"script", "--version"}, Mode::Version, "", "", {}, false},
  };
  for (const Good& good : cases) {
    ParsedCommandLine parsed = parseCommandLine(good.arguments);
    // An ASSERT leaves the whole test, so the rows after a refused one are not tried; the printed
    // arguments tell which row it was.
    ASSERT_EQ(parsed.error, "") << testing::PrintToString(good.arguments);
    const CommandLine& line = parsed.commandLine;
    EXPECT_EQ(line.mode, good.mode) << testing::PrintToString(good.arguments);
    EXPECT_EQ(line.scriptFile, good.scriptFile);
    EXPECT_EQ(line.dataDir, good.dataDir);
    // Must come before the size is read: the expected size alone decides whether windowSize is
    // dereferenced below.
    ASSERT_EQ(line.windowSize.has_value(), good.size.has_value());
    if (good.size) {
      EXPECT_EQ(line.windowSize->width, good.size->first);
      EXPECT_EQ(line.windowSize->height, good.size->second);
    }
    EXPECT_EQ(line.fullscreen, good.fullscreen);
  }
}

struct Simulation {
  std::vector<std::string> arguments;
  int matches;
  std::uint64_t seed;
  bool powerDice;
  // The defaults from here on let the short rows end after the power dice and still state what an
  // option left out must give.
  SimulatedMode mode = SimulatedMode::VsComputer;
  std::optional<int> goal = std::nullopt;
  std::optional<int> bet = std::nullopt;
  bool json = false;
};

// Pins the defaults of monkey, seed 1 and 5000 actions, and then both options given, one before
// the command and one after it.
TEST(CommandLineTest, ReadsMonkey) {
  ParsedCommandLine plain = parseCommandLine({"monkey"});
  ASSERT_EQ(plain.error, "");
  EXPECT_EQ(plain.commandLine.mode, Mode::Monkey);
  // For monkey the seed is read from the command line itself, while the simulate test finds its
  // seed in simulation.firstSeed, though both are written as --seed.
  EXPECT_EQ(plain.commandLine.seed, 1u);
  EXPECT_EQ(plain.commandLine.monkeyActions, 5000);
  ParsedCommandLine chosen = parseCommandLine({"--seed", "9", "monkey", "--actions", "300"});
  ASSERT_EQ(chosen.error, "");
  EXPECT_EQ(chosen.commandLine.seed, 9u);
  EXPECT_EQ(chosen.commandLine.monkeyActions, 300);
}

TEST(CommandLineTest, ReadsSimulate) {
  // The number of matches may be written bare or after --matches. Without --seed the first seed is
  // 1, and without --goal or --bet those values stay empty instead of becoming a number.
  const Simulation cases[] = {
      {{"simulate", "200"}, 200, 1, false},
      {{"simulate", "3", "--seed", "42", "--power", "on"}, 3, 42, true},
      {{"--power", "off", "simulate", "7"}, 7, 1, false},
      {{"simulate", "--matches", "50", "--mode", "SINGLE_PLAYER", "--goal", "4000", "--bet", "20",
        "--json"},
       50,
       1,
       false,
       SimulatedMode::SinglePlayer,
       4000,
       20,
       true},
      {{"simulate", "9", "--mode", "MULTI_PLAYER"}, 9, 1, false, SimulatedMode::MultiPlayer},
  };
  for (const Simulation& run : cases) {
    ParsedCommandLine parsed = parseCommandLine(run.arguments);
    ASSERT_EQ(parsed.error, "") << testing::PrintToString(run.arguments);
    EXPECT_EQ(parsed.commandLine.mode, Mode::Simulate);
    EXPECT_EQ(parsed.commandLine.simulation.matches, run.matches);
    EXPECT_EQ(parsed.commandLine.simulation.firstSeed, run.seed);
    EXPECT_EQ(parsed.commandLine.simulation.powerDice, run.powerDice);
    EXPECT_EQ(parsed.commandLine.simulation.mode, run.mode);
    EXPECT_EQ(parsed.commandLine.simulation.goal, run.goal);
    EXPECT_EQ(parsed.commandLine.simulation.bet, run.bet);
    EXPECT_EQ(parsed.commandLine.simulation.json, run.json);
  }
}

struct Bad {
  std::vector<std::string> arguments;
  // The complete message, so any change of wording in the parser has to be made here as well.
  const char* error;
};

TEST(CommandLineTest, NamesWhatIsWrong) {
  // The rows fall into a few kinds: unknown or surplus arguments, values out of range or of the
  // wrong form, required values left out, and options that belong to another command. For the last
  // kind the message names both sides, and with no command given it speaks of play, as for --power
  // on alone. Negative values such as --bet -5 are taken as the option's value and refused by its
  // range, not mistaken for another option. A size needs exactly two parts, so 800 and 800x600x2
  // both fail.
  const Bad cases[] = {
      {{"--bogus"}, "The following argument was not expected: --bogus"},
      {{"-x"}, "The following argument was not expected: -x"},
      {{"simulate"}, "simulate needs the number of matches: farkle simulate N, or --matches N"},
      {{"simulate", "5", "--matches", "5"}, "give the number of matches once: N or --matches N"},
      {{"simulate", "5", "--mode", "SOLO"},
       "--mode: bad value SOLO (write SINGLE_PLAYER, MULTI_PLAYER or VsCOMPUTER)"},
      {{"simulate", "5", "--goal", "0"}, "--goal: bad number of points 0 (write 1 to 1000000)"},
      {{"simulate", "5", "--bet", "-5"}, "--bet: bad number of chips -5 (write 1 to 1000000)"},
      {{"simulate", "0"}, "N: bad number of matches 0 (write 1 to 1000000)"},
      {{"simulate", "ten"}, "N: bad number of matches ten (write 1 to 1000000)"},
      {{"simulate", "5", "6"}, "The following argument was not expected: 6"},
      {{"monkey", "--goal", "3000"}, "The following arguments were not expected: --goal 3000"},
      {{"simulate", "5", "--seed", "-1"}, "--seed: bad value -1 (write a whole number)"},
      {{"simulate", "5", "--power", "yes"}, "--power: bad value yes (write on or off)"},
      {{"simulate", "5", "--data-dir", "d"},
       "--data-dir is for play, script, replay, record and stats, not for simulate"},
      {{"simulate", "5", "--fullscreen"}, "--fullscreen is for play and replay, not for simulate"},
      {{"script", "a", "--seed", "2"}, "--seed is for simulate and monkey, not for script"},
      {{"monkey", "--power", "on"}, "--power is for simulate only, not for monkey"},
      {{"simulate", "2", "--actions", "9"}, "--actions is for monkey only, not for simulate"},
      {{"monkey", "--actions", "0"}, "--actions: bad number of actions 0 (write 1 to 100000000)"},
      {{"monkey", "--data-dir", "d"},
       "--data-dir is for play, script, replay, record and stats, not for monkey"},
      {{"--power", "on"}, "--power is for simulate only, not for play"},
      {{"script"}, "FILE is required"},
      {{"script", "a", "b"}, "The following argument was not expected: b"},
      {{"play", "x"}, "The following argument was not expected: x"},
      {{"--data-dir"}, "--data-dir: 1 required DIR missing"},
      {{"--size"}, "--size: 1 required WIDTHxHEIGHT missing"},
      {{"--size", "800"}, "bad value for --size: 800 (write WIDTHxHEIGHT)"},
      {{"--size", "0x600"}, "bad value for --size: 0x600 (write WIDTHxHEIGHT)"},
      {{"--size", "800x-1"}, "bad value for --size: 800x-1 (write WIDTHxHEIGHT)"},
      {{"--size", "800x600x2"}, "bad value for --size: 800x600x2 (write WIDTHxHEIGHT)"},
      {{"--size", "99999x600"}, "bad value for --size: 99999x600 (write WIDTHxHEIGHT)"},
      {{"script", "a", "--fullscreen"}, "--fullscreen is for play and replay, not for script"},
      {{"--size", "800x600", "script", "a"}, "--size is for play and replay, not for script"},
  };
  for (const Bad& bad : cases) {
    // An EXPECT lets the loop go on, so one run shows every message that has changed.
    EXPECT_EQ(parseCommandLine(bad.arguments).error, bad.error)
        << testing::PrintToString(bad.arguments);
  }
}

// Each command's help names what it takes, the options it shares with the others included.
TEST(CommandLineTest, HelpIsTheHelpOfTheCommandAskedAbout) {
  // Each row pairs arguments with fragments its help must hold. The last one puts --help before
  // play and still gets the options of play.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases{
      {{"--help"}, {"Usage: farkle", "script", "simulate", "--data-dir DIR"}},
      {{"script", "--help"}, {"FILE", "--data-dir DIR"}},
      {{"simulate", "-h"}, {"N", "--seed S", "--power on|off"}},
      {{"--help", "play"}, {"--size WIDTHxHEIGHT", "--fullscreen"}},
  };
  for (const auto& [arguments, shown] : cases) {
    ParsedCommandLine parsed = parseCommandLine(arguments);
    EXPECT_EQ(parsed.commandLine.mode, Mode::Help) << testing::PrintToString(arguments);
    for (const std::string& text : shown) {
      // Searches for fragments, leaving the layout and the rest of the wording free to change.
      EXPECT_NE(parsed.help.find(text), std::string::npos)
          << testing::PrintToString(arguments) << " lacks " << text << ":\n"
          << parsed.help;
    }
  }
}

}  // namespace
}  // namespace app
