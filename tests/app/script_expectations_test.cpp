/*
 * Checks the expect commands of the script language, both when they hold and when they fail. Two
 * tables run one expectation at a time against a freshly loaded scene, and the later tests use
 * longer scripts where one line affects the next. Reports are compared whole, including the line
 * number and the closing counts. A failed expectation does not end a script, so a single run can
 * report several.
 */
#include <gtest/gtest.h>

#include <string>

#include "script_fixture.h"

namespace script_test {
namespace {

using ScriptExpectationTest = ScriptFixture;

// Every line holds in the freshly loaded "Table" scene.
TEST_F(ScriptExpectationTest, HoldsOnWhatTheSceneShows) {
  // Numbers need not match exactly, and the slack differs by kind: 3.005 passes for a position of
  // 3 and 5.004 for a camera size of 5, while a plain value gets less, as 0.2505 for 0.25. Object
  // references read as the object's name, lists as their items joined by spaces, and an empty
  // reference as none. An address without a field, such as Canvas/0, reads as the name of the
  // object it finds.
  const char* const lines[] = {
      "expect scene Table",
      "expect text Title FARKLE",
      "expect text Panel \"SELECT DICE \"",
      "expect text TableController.titleLabel FARKLE",
      "expect active Panel false",
      "expect active Bump true",
      "expect active Inner true",
      "expect active Die1 false",
      "expect interactable Locked false",
      "expect interactable LoadScene:Other true",
      "expect color Die0 0 1 0 1",
      "expect color Badge 0 0 1 1",
      "expect color Title 1 0.505 0 1",
      "expect position TableController.dice[2] 3 -1.5 0",
      "expect position Die2 3.005 -1.5 0",
      "expect anchored Title 10 -20",
      "expect camera \"Main Camera\" 5.004",
      "expect weight Canvas 0.5",
      "expect slider MusicOff 0",
      "expect volume BgMusic 0.25",
      "expect value TableController.score 0",
      "expect value TableController.score 0.0",
      "expect value TableController.ratio 0.2505",
      "expect value TableController.lit false",
      "expect value TableController.mood Calm",
      "expect value TableController.caption \"SELECT DICE \"",
      "expect value TableController.titleLabel Title",
      "expect value TableController.dice \"Die0 Die1 Die2\"",
      "expect value TableController.dice[1] Die1",
      "expect value TableController.freeList \"Die0 Die1 Die2\"",
      "expect value TableController.rows \"150 0 -500\"",
      "expect value TableController.rows[2] -500",
      "expect value TableController.spot \"1 2.5 0\"",
      "expect value TableController.lost none",
      "expect value TableController.rounds 7",
      "expect value Die2:RollDiceController.DiceNumber 0",
      "expect value TableController.dice[2]:RollDiceController.DiceNumber 0",
      "expect value Manager:TableController.rows[0] 150",
      "expect value AppController.gamePlayMode VsCOMPUTER",
      "expect value AppController.IsTileClickSeriveOn false",
      "expect value UI_Controller.FArkleSoundclip farkle",
      "expect value UI_Controller.SilentClip none",
      "expect value Canvas/0 Title",
      "expect value Canvas/1/0 Caption",
      "expect value TableController Manager",
      "expect value Score.Panel Score.Panel",
      "expect value Keeper Keeper",
      "expect nopref Chips",
      "expect nolog thrown",
      "expect sleep system",
      "expect quit false",
      "expect opened \"\"",
  };
  for (const char* line : lines) {
    // Loading the scene again for every line keeps the log, sounds and state of one case out of
    // the next.
    EXPECT_EQ(run(std::string("load Table\n") + line), script::kAllHeld) << line << "\n"
                                                                         << out.str() << err.str();
    // The load is not counted, so exactly one pass is reported. The whole text is compared, which
    // relies on run starting each time with out empty.
    EXPECT_EQ(out.str(), "1 passed, 0 failed\n") << line;
  }
}

struct Failure {
  const char* line;
  const char* report;  // what follows "t.scenario:2: "
};

TEST_F(ScriptExpectationTest, FailureSaysWhatWasExpectedAndWhatWasFound) {
  // The near misses bound the slack from the other side: 0.52 fails for a colour of 0.5, 5.02 for
  // a camera size of 5, 0.502 for a weight of 0.5 and 0.252 for a value of 0.25. Texts must match
  // to the last space, and the report puts quotes around a text with a space so that the
  // difference can be seen. A flag reads as true or false, so 0 does not match false. An object
  // without the needed component is a failed expectation, not a stop.
  const Failure failures[] = {
      {"expect scene Other", "expected scene Other got Table"},
      {"expect text Title \"FARKLE \"", "expected text Title \"FARKLE \" got FARKLE"},
      {"expect text Panel \"SELECT DICE\"",
       "expected text Panel \"SELECT DICE\" got \"SELECT DICE \""},
      {"expect text Die0 x", "expected text Die0 x got no TextLabel"},
      {"expect active Panel true", "expected active Panel true got false"},
      {"expect interactable Locked true", "expected interactable Locked true got false"},
      {"expect interactable Title true", "expected interactable Title true got no Button"},
      {"expect color Title 1 0.52 0 1", "expected color Title 1 0.52 0 1 got 1 0.5 0 1"},
      {"expect color Manager 1 1 1 1",
       "expected color Manager 1 1 1 1 got no SpriteRenderer, Image or TextLabel"},
      {"expect position Die2 3 -1.5 1", "expected position Die2 3 -1.5 1 got 3 -1.5 0"},
      {"expect anchored Title 10 20", "expected anchored Title 10 20 got 10 -20"},
      {"expect anchored Die0 0 0", "expected anchored Die0 0 0 got no LayoutRect"},
      {"expect camera \"Main Camera\" 5.02", "expected camera \"Main Camera\" 5.02 got 5"},
      {"expect weight Canvas 0.502", "expected weight Canvas 0.502 got 0.5"},
      {"expect slider MusicOff 1", "expected slider MusicOff 1 got 0"},
      {"expect volume BgMusic 0.3", "expected volume BgMusic 0.3 got 0.25"},
      {"expect value TableController.ratio 0.252",
       "expected value TableController.ratio 0.252 got 0.25"},
      {"expect value TableController.mood Tense",
       "expected value TableController.mood Tense got Calm"},
      {"expect value TableController.lit 0", "expected value TableController.lit 0 got false"},
      {"expect value TableController.dice \"Die0 Die1\"",
       "expected value TableController.dice \"Die0 Die1\" got \"Die0 Die1 Die2\""},
      {"expect value TableController.lost Die0",
       "expected value TableController.lost Die0 got none"},
      {"expect value TableController.caption SELECT",
       "expected value TableController.caption SELECT got \"SELECT DICE \""},
      {"expect pref Chips 5", "expected pref Chips 5 got nothing stored"},
      {"expect log thrown", "expected log thrown got no such line since the last match"},
      {"expect sound SilentClip", "expected sound SilentClip got no clip bound"},
      {"expect sound FArkleSoundclip",
       "expected sound FArkleSoundclip got farkle not played since the last match"},
      {"expect sleep never", "expected sleep never got system"},
      {"expect quit true", "expected quit true got false"},
      {"expect opened https://example.org",
       "expected opened https://example.org got nothing opened"},
  };
  for (const Failure& failure : failures) {
    // Requires the status for failed expectations, so a line the script could not run at all would
    // be caught here.
    EXPECT_EQ(run(std::string("load Table\n") + failure.line), script::kSomeFailed) << failure.line;
    EXPECT_EQ(out.str(), std::string("t.scenario:2: ") + failure.report + "\n0 passed, 1 failed\n");
  }
}

TEST_F(ScriptExpectationTest, ReadsTheApplicationAndTheScreen) {
  // The state is set straight on the runtime, so this tests the reading side without any script
  // command that could cause it.
  runtime.application().quit();
  runtime.application().openUrl("https://example.org/privacy");
  // The loaded scene in the other tests reads as system, so never has to come from this
  // assignment.
  runtime.screen().sleepTimeout = engine::SleepTimeout::Never;
  EXPECT_EQ(run("expect quit true\n"
                "expect opened https://example.org/privacy\n"
                "expect sleep never\n"),
            script::kAllHeld)
      << out.str();
}

TEST_F(ScriptExpectationTest, PrefsCompareNumbersAsNumbersAndTextsExactly) {
  // The stored type decides how a pref is compared. Chips is a number, so 250.0 matches 250, and
  // Volume allows 0.5004 for 0.5. Digits was stored as a string, so 7 is not 007 although the
  // numbers are equal.
  EXPECT_EQ(run("pref int Chips 250\n"
                "pref float Volume 0.5\n"
                "pref string Name \"Ann Lee\"\n"
                "pref string Digits 007\n"
                "expect pref Chips 250\n"
                "expect pref Chips 250.0\n"
                "expect pref Volume 0.5004\n"
                "expect pref Name \"Ann Lee\"\n"
                "expect pref Digits 007\n"
                "expect pref Digits 7\n"
                "expect nopref Chips\n"),
            script::kSomeFailed);
  EXPECT_EQ(out.str(),
            "t.scenario:10: expected pref Digits 7 got 007\n"
            "t.scenario:11: expected nopref Chips got 250\n"
            "5 passed, 2 failed\n");
}

// A match moves the mark past the matched entry; nolog looks from the mark on.
TEST_F(ScriptExpectationTest, LogAndSoundMarksMoveWithEachMatch) {
  EXPECT_EQ(run("load Table\n"
                "tap Cup\n"
                "expect log thrown\n"
                "expect nolog thrown\n"
                "expect log thrown\n"
                "tap Cup\n"
                "expect nolog thrown\n"
                "press PlayFarkle\n"
                "expect sound FArkleSoundclip\n"
                "expect sound FArkleSoundclip\n"
                "press PlayFarkle\n"
                "expect sound FArkleSoundclip\n"),
            script::kSomeFailed);
  EXPECT_EQ(out.str(),
            "t.scenario:5: expected log thrown got no such line since the last match\n"
            "t.scenario:7: expected nolog thrown got thrown\n"
            "t.scenario:10: expected sound FArkleSoundclip got farkle not played since the last "
            "match\n"
            "4 passed, 3 failed\n");
}

}  // namespace
}  // namespace script_test
