// The real program, started as a process: what CTest and the acceptance checks see.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "helpers/shell_run.h"

namespace {

namespace fs = std::filesystem;

using shell_run::Finished;
using shell_run::runFarkle;

// Gives each test a new temporary directory for its scripts and saved data, so tests neither see
// each other's files nor clash when they run at the same time.
class FarkleCommandTest : public ::testing::Test {
 protected:
  FarkleCommandTest() {
    std::string pattern = (fs::temp_directory_path() / "farkle-command-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the directory, so it needs the
    // string's own writable buffer.
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~FarkleCommandTest() override {
    std::error_code error;
    // With an error code passed in, a file that cannot be removed is ignored instead of throwing
    // out of the destructor.
    fs::remove_all(dir_, error);
  }

  std::string script(const std::string& name, const std::string& text) {
    fs::path file = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the program is started.
    std::ofstream(file) << text;
    return file.string();
  }

  fs::path dir_;
};

// Each run is a process of its own, so the second can know the 7 from the data directory alone.
// The third reads without --data-dir and has to fail, which shows that such a run does not pick up
// the kept value.
TEST_F(FarkleCommandTest, ADataDirKeepsAPrefForTheNextRun) {
  std::string data = (dir_ / "data").string();
  std::string write = script("write.scenario", "pref int ScriptKept 7\nexpect pref ScriptKept 7\n");
  std::string read = script("read.scenario", "expect pref ScriptKept 7\n");
  Finished first = runFarkle("script " + write + " --data-dir " + data);
  EXPECT_EQ(first.status, 0) << first.output;
  Finished second = runFarkle("script " + read + " --data-dir " + data);
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(second.output, "1 passed, 0 failed\n");
  Finished inMemory = runFarkle("script " + read);
  EXPECT_EQ(inMemory.status, 1) << inMemory.output;
}

TEST_F(FarkleCommandTest, AFailedExpectationExitsOneNamingItsLine) {
  std::string file =
      script("fail.scenario", "load Splash\n\nexpect scene MainMenu\nexpect scene Splash\n");
  Finished finished = runFarkle("script " + file);
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.output, file + ":3: expected scene MainMenu got Splash\n1 passed, 1 failed\n");
}

// A command that cannot be run gives status 2, as against 1 for an expectation that did not hold.
// The comment line counts in the numbering.
TEST_F(FarkleCommandTest, AnUnknownCommandExitsTwoNamingItsLine) {
  std::string file = script("unknown.scenario", "# nothing yet\nfrobnicate\nexpect scene Splash\n");
  Finished finished = runFarkle("script " + file);
  EXPECT_EQ(finished.status, 2);
  EXPECT_NE(finished.output.find(file + ":2: unknown command frobnicate\n"), std::string::npos)
      << finished.output;
}

TEST_F(FarkleCommandTest, AMissingScriptExitsTwo) {
  Finished finished = runFarkle("script " + (dir_ / "missing.scenario").string());
  EXPECT_EQ(finished.status, 2);
  EXPECT_NE(finished.output.find("missing.scenario:1: cannot read the script file"),
            std::string::npos)
      << finished.output;
}

TEST_F(FarkleCommandTest, ABadCommandLineExitsTwoWithOneLine) {
  Finished finished = runFarkle("--bogus");
  EXPECT_EQ(finished.status, 2);
  EXPECT_EQ(finished.output, "farkle: The following argument was not expected: --bogus\n");
}

TEST_F(FarkleCommandTest, VersionAndHelpExitZero) {
  Finished version = runFarkle("--version");
  EXPECT_EQ(version.status, 0);
  // Searching backwards from position 0 can match at the very start alone, so this tests the
  // prefix and leaves the version open.
  EXPECT_EQ(version.output.rfind("farkle ", 0), 0u) << version.output;
  Finished help = runFarkle("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Usage: farkle"), std::string::npos) << help.output;
}

TEST_F(FarkleCommandTest, RandomPlaySaysItFoundNothingBroken) {
  Finished finished = runFarkle("monkey --seed 4 --actions 200");
  EXPECT_EQ(finished.status, 0);
  EXPECT_EQ(finished.output, "200 actions from seed 4, nothing broken\n");
}

}  // namespace

struct OddsRun {
  // Labels the row in a failure message; it is not passed to the program.
  const char* name;
  std::string arguments;
  int status;
  std::string output;
};

// Both beginnings end in a space, because each row appends its own options directly.
const std::string kStart =
    "odds --mode SINGLE_PLAYER --goal 3000 --round 1 --banked 0 --turn 0 "
    "--streak 0 ";
// The last round with the computer already done: 3500 banked and 250 in the turn make 3750, and
// keeping a one for 100 gives 3850 against 3600. Throwing the single die left scores on a one or a
// five, 2 of 6 faces, hence 0.3333.
const std::string kVersusLastTurn =
    "odds --mode VsCOMPUTER --goal 4000 --round 10 --banked 3500 --turn 250 --streak 0 "
    "--computer 3600 --computer-streak 0 --first computer ";

TEST_F(FarkleCommandTest, OddsAnswersOrRefusesWithOneLine) {
  // The refused rows expect status 2 and one line. In ImpossibleBank it is round 1, so no turn has
  // been played that could have banked 300.
  const OddsRun runs[] = {
      {"StartOfAMatch", kStart + "--throwing 6 --json", 0,
       "{\"best\": 0.974399, \"moves\": [{\"keep\": [], \"throw\": 0.974399, \"bank\": null}]}\n"},
      // The computer has finished on 3600: the one banks 3850 and wins; throwing the last die
      // on wins only when it scores.
      {"BankAWin", kVersusLastTurn + "--dice 1,3", 0,
       "best 1.0000\nkeep 1            throw 0.3333  bank 1.0000\n"},
      {"ImpossibleBank",
       "odds --mode SINGLE_PLAYER --goal 3000 --round 1 --banked 300 --turn 0 "
       "--streak 0 --throwing 6",
       2, "farkle: banked 300 cannot be reached in 0 turns with farkle counter 0\n"},
      {"DiceAndThrowing", kStart + "--throwing 6 --dice 1,5", 2,
       "farkle: give one of --dice and --throwing\n"},
      {"NoPips", kStart + "--dice 1,0", 2,
       "farkle: bad value for --dice: 1,0 (write the pips 1 to 6, as 1,5,5)\n"},
      {"ComputerAlone", kStart + "--throwing 6 --computer 300", 2,
       "farkle: --computer, --computer-streak and --first are for --mode VsCOMPUTER\n"},
  };
  for (const OddsRun& run : runs) {
    Finished finished = runFarkle(run.arguments);
    EXPECT_EQ(finished.status, run.status) << run.name;
    EXPECT_EQ(finished.output, run.output) << run.name;
  }
}

TEST_F(FarkleCommandTest, OddsListsEveryKeepBestFirstAsJson) {
  Finished finished = runFarkle(kStart + "--dice 1,5,5,2,3,4 --json");
  EXPECT_EQ(finished.status, 0);
  for (const char* keep : {"[1]", "[5]", "[1, 5]", "[5, 5]", "[1, 5, 5]"}) {
    // The closing bracket is part of the text sought, so [1] is not satisfied by [1, 5].
    EXPECT_NE(finished.output.find(std::string("\"keep\": ") + keep), std::string::npos) << keep;
  }
  EXPECT_EQ(finished.output.rfind("{\"best\": 0.9", 0), 0u) << finished.output;
}

TEST_F(FarkleCommandTest, EveryLevelAndThePerfectPlayerFinishTheirMatches) {
  for (const char* options : {"--level easy", "--level expert", "--player1 perfect"}) {
    Finished finished = runFarkle(std::string("simulate 3 ") + options);
    EXPECT_EQ(finished.status, 0) << options << ": " << finished.output;
    // With three matches the count cannot be 10 or 20, so finding this text means that none got
    // stuck.
    EXPECT_NE(finished.output.find("0 stuck"), std::string::npos) << options;
  }
  Finished mistyped = runFarkle("simulate 3 --level hard");
  EXPECT_EQ(mistyped.status, 2);
  EXPECT_NE(mistyped.output.find("--level"), std::string::npos) << mistyped.output;
}
