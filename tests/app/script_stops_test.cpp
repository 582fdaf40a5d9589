/*
 * Feeds short scripts to the runner and compares its status and its two streams. What stops a
 * script goes to err as file name, line number and reason, while failed expectations and the
 * closing tally go to out. The streams are compared whole, so one extra or reworded message fails
 * a test. The reasons depend on the objects, fields and list lengths that the test scenes set up.
 */
#include <gtest/gtest.h>

#include <string>

#include "script_fixture.h"

namespace script_test {
namespace {

using ScriptStopTest = ScriptFixture;

struct Broken {
  const char* line;
  const char* reason;  // what follows "t.scenario:2: "
};

// Each line comes after "load Table", so its place in the output is line 2.
TEST_F(ScriptStopTest, ALineThatCannotRunStopsWithItsPlaceAndTheReason) {
  // Argument counts leave out the command and, for expect, its kind: "expect color Title 1 1 1"
  // has 4 arguments, Title and three numbers.
  const Broken broken[] = {
      {"frobnicate now", "unknown command frobnicate"},
      {"expect", "expect needs a kind: text, active, value, …"},
      {"expect frob x", "unknown expectation frob"},
      {"expect \"unclosed", "the quoted word is not closed"},
      {"tap", "tap takes 1 argument, not 0"},
      {"expect color Title 1 1 1", "expect color takes 5 arguments, not 4"},
      {"settle 1 2", "settle takes 0 to 1 argument, not 2"},
      {"dice", "dice takes at least 1 argument"},
      {"dice 1 6", "a die face is 0..5, not 6"},
      {"dice one", "bad whole number one"},
      {"seed -1", "bad whole number -1"},
      {"load Nowhere", "there is no scene named Nowhere"},
      {"set Nothing 1", "AppController has no value Nothing"},
      {"set gamePlayMode SOLO", "bad value SOLO for AppController.gamePlayMode"},
      {"set CurrrtBetValue 1.5", "bad value 1.5 for AppController.CurrrtBetValue"},
      {"pref bool Sound true", "bad setting type bool: write int, float or string"},
      {"pref int Chips many", "bad whole number many"},
      {"screen 0 100", "bad screen size 0: write 1 to 16384"},
      {"screen 32767 32767", "bad screen size 32767: write 1 to 16384"},
      {"pref float Volume 1e300", "bad float 1e300: beyond a stored float's range"},
      {"pref float Volume -1e39", "bad float -1e39: beyond a stored float's range"},
      {"key home", "unknown key home: the keys are back, a and menu"},
      {"ads later", "unknown ads action later: write ready, fail, earn or close"},
      {"ads ready", "ads ready is not available yet"},
      {"screenshot shot.png", "screenshot is not available yet"},
      {"wait -1", "bad time -1: seconds cannot be negative"},
      {"wait soon", "bad number soon"},
      {"wait 1e300", "bad time 1e300: at most 3600 seconds"},
      {"settle 3600.5", "bad time 3600.5: at most 3600 seconds"},
      {"frob\x1b[2J\x7f", "unknown command frob\\x1B[2J\\x7F"},
      {"slide MusicOff loud", "bad number loud"},
      {"expect active Title maybe", "bad boolean maybe: write true or false"},
      {"expect position Title 0 zero 0", "bad number zero"},
      {"expect sleep sometimes", "bad sleep time-out sometimes: write never or system"},
      {"tap Nobody", "no object or component named Nobody"},
      {"tap TableController.nothing", "TableController has no field nothing"},
      {"tap TableController.score", "TableController.score is not an object"},
      {"tap TableController.dice", "TableController.dice is a list; pick an element with [i]"},
      {"tap TableController.dice[3]", "TableController.dice[3] is out of range: the list holds 3"},
      {"tap TableController.rows[0]", "TableController.rows does not hold objects"},
      {"tap TableController.lost", "TableController.lost is none"},
      {"tap Canvas/99", "Canvas/99: Canvas has no child 99"},
      {"tap Title[0]", "bad address Title[0]"},
      {"tap Title/x", "bad address Title/x"},
      {"tap AppController.gamePlayMode", "AppController holds values, not objects"},
      {"tap Die0:RollDiceController.DiceNumber",
       "Die0:RollDiceController.DiceNumber names a value, not an object"},
      {"press Title", "Title has no Button"},
      {"slide Title 1", "Title has no Slider"},
      {"type Title x", "Title has no TextInput"},
      {"expect value AppController.nothing 1", "AppController has no field nothing"},
      {"expect value Title:RollDiceController.DiceNumber 1",
       "Title:RollDiceController.DiceNumber: Title has no RollDiceController"},
      {"expect value TableController.score[0] 1", "TableController.score is not a list"},
      {"expect value TableController.rows[3] 1",
       "TableController.rows[3] is out of range: the list holds 3"},
      {"expect value Spinner.x 1", "no Spinner in the scene"},
      {"expect sound Nothing", "UI_Controller has no field Nothing"},
  };
  for (const Broken& line : broken) {
    // The closing set is a tripwire: had the runner gone on past the bad line, CurrrtBetValue
    // would be 5 and not 0.
    EXPECT_EQ(run(std::string("load Table\n") + line.line + "\nset CurrrtBetValue 5\n"),
              script::kCannotRun)
        << line.line;
    EXPECT_EQ(err.str(), std::string("t.scenario:2: ") + line.reason + "\n") << line.line;
    // A stop still prints the tally but is not counted as a failed expectation, not even when the
    // broken line is itself an expect.
    EXPECT_EQ(out.str(), "0 passed, 0 failed\n") << line.line;
    EXPECT_EQ(AppController::CurrrtBetValue, 0) << "the line after a stop ran: " << line.line;
  }
}

TEST_F(ScriptStopTest, AFedValueOutsideItsDrawStopsAtTheLineThatDrewIt) {
  EXPECT_EQ(run("load Table\ndraw 7\npress DrawCard\n"), script::kCannotRun);
  EXPECT_EQ(err.str(), "t.scenario:3: fed value 7 lies outside the draw's range 0..2\n");
}

TEST_F(ScriptStopTest, FailuresBeforeTheStopAreReportedAndCounted) {
  EXPECT_EQ(run("load Table\n"
                "# a comment, then a blank line\n"
                "\n"
                "expect scene Table\n"
                "expect scene Other\n"
                "frobnicate\n"),
            script::kCannotRun);
  EXPECT_EQ(out.str(), "t.scenario:5: expected scene Other got Table\n1 passed, 1 failed\n");
  EXPECT_EQ(err.str(), "t.scenario:6: unknown command frobnicate\n");
}

TEST_F(ScriptStopTest, AHugeWordIsCutInTheOutputSayingHowLongTheLineWas) {
  const std::string huge(10'000'000, 'x');
  EXPECT_EQ(run("load Table\nexpect scene " + huge + "\n" + huge + "\n"), script::kCannotRun);
  // Each cut text keeps 200 bytes: "scene " takes 6 and leaves 194 for the x's, "unknown command "
  // takes 16 and leaves 184. The stated total is the same prefix plus ten million. The actual
  // value, Table, still follows the cut.
  const std::string shownStart = "expected scene " + std::string(194, 'x') + "… (cut, ";
  EXPECT_EQ(out.str(), "t.scenario:2: " + shownStart + "10000006 bytes in all) got Table\n" +
                           "0 passed, 1 failed\n");
  EXPECT_EQ(err.str(), "t.scenario:3: unknown command " + std::string(184, 'x') +
                           "… (cut, 10000016 bytes in all)\n");
}

TEST_F(ScriptStopTest, ACutLongTextKeepsWholeCharacters) {
  std::string accents;
  for (int i = 0; i < 120; ++i) accents += "é";
  // "unknown command x" takes 17 bytes, so a cut at 200 bytes falls inside the 92nd "é".
  EXPECT_EQ(run("x" + accents + "\n"), script::kCannotRun);
  // The 91 whole characters take 182 bytes, so 17 + 182 = 199 are shown, one short of the limit.
  // The full text is 17 + 240 = 257 bytes.
  EXPECT_EQ(err.str(), "t.scenario:1: unknown command x" + accents.substr(0, 2 * 91) +
                           "… (cut, 257 bytes in all)\n");
}

TEST_F(ScriptStopTest, FailureLinesShowControlBytesEscaped) {
  // The word's escape and bell bytes appear as readable \x codes instead of raw bytes that a
  // terminal would act on. The script runs to its end, so the status is kSomeFailed and not
  // kCannotRun.
  EXPECT_EQ(run("load Table\nexpect scene \"\x1b]0;owned\x07\"\n"), script::kSomeFailed);
  EXPECT_EQ(out.str(),
            "t.scenario:2: expected scene \\x1B]0;owned\\x07 got Table\n0 passed, 1 failed\n");
}

TEST_F(ScriptStopTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // Left in place, the three mark bytes would become part of the first word and "load" would not
  // be recognised. The literal works because l is no hex digit; a script starting with a to f
  // would be swallowed by the \xBF escape.
  EXPECT_EQ(run("\xEF\xBB\xBFload Table\nexpect scene Table\n"), script::kAllHeld);
  EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
}

TEST_F(ScriptStopTest, AMissingFileCannotRun) {
  script::ScriptRunner runner(runtime, out, err);
  EXPECT_EQ(runner.runFile("/nonexistent/missing.scenario"), script::kCannotRun);
  EXPECT_EQ(err.str(), "/nonexistent/missing.scenario:1: cannot read the script file\n");
  EXPECT_EQ(out.str(), "0 passed, 0 failed\n");
}

}  // namespace
}  // namespace script_test
