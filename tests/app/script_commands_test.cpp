/*
 * Runs short scripts through the fixture's run and checks what each command does. Effects are read
 * either by expect lines later in the same script or from the runtime, AppController and hooks
 * once run has returned. The return value tells whether all held, some failed or the script could
 * not run, with failures reported in out and the reason for a stop in err. Many cases depend on
 * which commands let frames pass, so the order and length of waits matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/random.h"
#include "script_fixture.h"

namespace script_test {
namespace {

using ScriptCommandTest = ScriptFixture;

TEST_F(ScriptCommandTest, TapThrowsTheFedFacesAndItsCallRunsWhenItsFrameComes) {
  // The load runs one frame; the analysis is due one second after the tap.
  EXPECT_EQ(run("load Table\n"
                "dice 5 4 3\n"
                "tap Cup\n"
                "expect value TableController.dice[0]:RollDiceController.DiceNumber 5\n"
                "expect value Die1:RollDiceController.DiceNumber 4\n"
                "expect value Die2:RollDiceController.DiceNumber 3\n"
                "wait 0.99\n"
                "expect value TableController.lit false\n"
                "wait 0.01\n"
                "expect value TableController.lit true\n"
                "expect log analysed\n"),
            script::kAllHeld)
      << out.str() << err.str();
  // One frame from the load and sixty from the two waits make 61 frames of a sixtieth of a second;
  // feeding dice, tapping and expecting take no time.
  EXPECT_NEAR(runtime.clock().now(), 61.0 / 60.0, 1e-9);
}

TEST_F(ScriptCommandTest, PressSelectsAndClicksOnlyAnActiveInteractableButton) {
  // Three presses raise the score once: Bump finds the active Bump:2, Locked is not interactable
  // and Bump:1 sits in a hidden panel. The selection still moves to Bump:1, so a press selects
  // even what it cannot click.
  EXPECT_EQ(run("load Table\n"
                "press Bump\n"
                "press Locked\n"
                "press Bump:1\n"
                "expect value TableController.score 1\n"),
            script::kAllHeld)
      << out.str() << err.str();
  ASSERT_NE(runtime.selected(), nullptr);
  EXPECT_EQ(runtime.selected()->name(), "Bump:1");
}

TEST_F(ScriptCommandTest, APressedSceneLoadTakesEffectAtTheEndOfTheNextFrame) {
  // The scene is still Table straight after the press, and the short wait supplies the frame in
  // which the change happens. Marker shows that Other is there.
  EXPECT_EQ(run("load Table\n"
                "press LoadScene:Other\n"
                "expect scene Table\n"
                "wait 0.01\n"
                "expect scene Other\n"
                "expect active Marker true\n"
                "expect value Keeper Keeper\n"),
            script::kAllHeld)
      << out.str() << err.str();
}

TEST_F(ScriptCommandTest, SlideAndTypeRunTheChangeHandlers) {
  // The slider is read back directly, while ratio and P1InputNameSt show that the handlers ran
  // with the new values.
  EXPECT_EQ(run("load Table\n"
                "slide MusicOff 0.75\n"
                "type SetPlayer1_NameValue_OnValueType \"Ann Lee\"\n"
                "expect slider MusicOff 0.75\n"
                "expect value TableController.ratio 0.75\n"
                "expect value AppController.P1InputNameSt \"Ann Lee\"\n"),
            script::kAllHeld)
      << out.str() << err.str();
}

TEST_F(ScriptCommandTest, TheBackKeyIsDownForTheNextFrameOnly) {
  // The key press itself runs no frame, so the count is 0 at first. The first wait makes it 1, and
  // the second would make it 2 if the key were still down.
  EXPECT_EQ(run("load Table\n"
                "key back\n"
                "expect value TableController.backPresses 0\n"
                "wait 0.01\n"
                "expect value TableController.backPresses 1\n"
                "wait 0.01\n"
                "expect value TableController.backPresses 1\n"),
            script::kAllHeld)
      << out.str() << err.str();
}

TEST_F(ScriptCommandTest, SetWritesTheAppStateByName) {
  EXPECT_EQ(run("set gamePlayMode MULTI_PLAYER\n"
                "set CurrrtBetValue 100\n"
                "set IsTileClickSeriveOn true\n"
                "set P2InputNameSt \"\"\n"),
            script::kAllHeld)
      << err.str();
  // No scene is loaded here: the command reaches these static fields by name, turning the text
  // into an enum value, a number or a flag.
  EXPECT_EQ(AppController::gamePlayMode, AppController::GamePlayMode::MULTI_PLAYER);
  EXPECT_EQ(AppController::CurrrtBetValue, 100);
  EXPECT_TRUE(AppController::IsTileClickSeriveOn);
}

TEST_F(ScriptCommandTest, PrefWritesTheStoreWithItsType) {
  EXPECT_EQ(run("pref int Chips -20\npref float Volume 0.5\npref string Name \"Ann Lee\"\n"),
            script::kAllHeld);
  EXPECT_EQ(runtime.settings().getInt("Chips"), -20);
  EXPECT_FLOAT_EQ(runtime.settings().getFloat("Volume"), 0.5f);
  EXPECT_EQ(runtime.settings().getString("Name"), "Ann Lee");
}

TEST_F(ScriptCommandTest, SeedAndScreenSetTheRandomSourceAndTheScreen) {
  EXPECT_EQ(run("seed 42\nscreen 720 1280\n"), script::kAllHeld);
  engine::Random expected(42);
  // Compares the next draw with that of a second source given the same seed, so nothing may draw
  // from the runtime between the seed command and this line.
  EXPECT_EQ(runtime.random().range(0, 1000000), expected.range(0, 1000000));
  EXPECT_EQ(runtime.screen().width, 720);
  EXPECT_EQ(runtime.screen().height, 1280);
}

TEST_F(ScriptCommandTest, DrawFeedsTheOtherDraws) {
  // The fed values are used up in order, one for each press.
  EXPECT_EQ(run("load Table\n"
                "draw 2 0\n"
                "press DrawCard\n"
                "expect value TableController.drawn 2\n"
                "press DrawCard\n"
                "expect value TableController.drawn 0\n"),
            script::kAllHeld)
      << out.str() << err.str();
}

TEST_F(ScriptCommandTest, SettleRunsFramesUntilNothingIsPending) {
  EXPECT_EQ(run("load Table\n"
                "tap Cup\n"
                "settle\n"
                "expect value TableController.lit true\n"
                "settle\n"),
            script::kAllHeld)
      << out.str() << err.str();
  // The first settle spends the sixty frames until the analysis has run. The second finds nothing
  // pending and must not add a frame to the 61.
  EXPECT_NEAR(runtime.clock().now(), 61.0 / 60.0, 1e-9);
}

TEST_F(ScriptCommandTest, SettleThatRunsOutOfTimeIsAFailure) {
  // Half a second is too short for work due after one second. The script goes on after that
  // failure, and the second settle shows the limit of 60 seconds that applies when none is
  // written.
  EXPECT_EQ(run("load Table\ntap Cup\nsettle 0.5\nload Busy\nsettle\n"), script::kSomeFailed);
  EXPECT_EQ(out.str(),
            "t.scenario:3: expected settled within 0.5 s got still busy\n"
            "t.scenario:5: expected settled within 60 s got still busy\n"
            "0 passed, 2 failed\n");
}

TEST_F(ScriptCommandTest, InstalledHooksReceiveTheAdsActionsAndTheScreenshotPath) {
  std::vector<script::AdsAction> actions;
  std::vector<std::filesystem::path> shots;
  hooks.ads = [&](script::AdsAction action) {
    actions.push_back(action);
    return script::Status(script::Done{});
  };
  hooks.screenshot = [&](const std::filesystem::path& file) {
    shots.push_back(file);
    return script::Status(script::Done{});
  };
  // The second argument is the script's directory: the hook must receive the relative shots/a.png
  // already joined to it.
  EXPECT_EQ(
      run("ads ready\nads fail\nads earn\nads close\nscreenshot shots/a.png\n", "/tmp/scripts"),
      script::kAllHeld)
      << err.str();
  EXPECT_EQ(actions,
            (std::vector<script::AdsAction>{script::AdsAction::Ready, script::AdsAction::Fail,
                                            script::AdsAction::Earn, script::AdsAction::Close}));
  EXPECT_EQ(shots, std::vector<std::filesystem::path>{"/tmp/scripts/shots/a.png"});
}

TEST_F(ScriptCommandTest, AHookThatFailsStopsTheScript) {
  hooks.screenshot = [](const std::filesystem::path&) {
    return script::Status(script::Stop{"cannot write shot.png"});
  };
  // A Stop from a hook ends the run as one that cannot go on, with its text in err behind the file
  // and line, and is not counted as a failed expectation.
  EXPECT_EQ(run("screenshot shot.png\n"), script::kCannotRun);
  EXPECT_EQ(err.str(), "t.scenario:1: cannot write shot.png\n");
}

}  // namespace
}  // namespace script_test
