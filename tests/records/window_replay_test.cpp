// A record played back in the window: at any speed it reaches the end the match had, pausing
// stops it and a step runs it to the next turn's start, its bar keeps the player's taps from
// the table, a history row opens it, and leaving it puts the game back as it was, with nothing
// stored or recorded.
#include <gtest/gtest.h>

#include "app/records/window_replays.h"
#include "engine/input/pointer.h"
#include "engine/object_path.h"
#include "engine/render/world_view.h"
#include "engine/ui/button.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "menus/match_history.h"
#include "menus/player_pre_manager.h"
#include "menus/ui_controller.h"
#include "records/record_fixture.h"

namespace {

using record_fixture::describedValues;

// One frame of a display that draws 60 a second; 30 of them are half a second of watching.
constexpr double kDisplayFrame = 1.0 / 60.0;
// Far more display frames than any recorded match needs at 1×.
constexpr int kLongestWatch = 200000;
// The scene each replay is opened from, and the one that must show again after it is left.
constexpr const char* kBackScene = "MainMenu";
// A goal no recorded match plays for, chosen on the screen the replay opens from.
constexpr int kGoalChosen = 1234;

// A game that has recorded one match and shows the main menu, with a wallet of its own.
struct WatchingGame {
  // The order of the members matters: the reference needs the game, and the replays need the
  // runtime. Destruction runs the other way, so the replays go before the runtime they were built
  // on.
  record_fixture::RecordingGame game;
  engine::Runtime& runtime = game.runtime;
  records::WindowReplays replays{runtime};
  engine::RecordId id = 0;

  // The wallet and the goal are set only after the match is over, so they differ from what the
  // match was played with. A replay that leaks its own values into the game, or fails to put these
  // back, then shows up in the comparisons.
  explicit WatchingGame(std::uint64_t seed) {
    app::playMatch(runtime, record_fixture::termsOf(seed, true));
    id = runtime.records().newest(1).at(0).id;
    runtime.settings().setInt(std::string(PlayerPreManager::ChipsValueKey_SignleMode), 777);
    runtime.loadSceneNow(kBackScene);
    runtime.frame();
    AppController::CurrentGoalValue = kGoalChosen;
  }

  // playRecord only asks for the replay; it is there after the next advance. The reference is good
  // until the replay is left, when current() becomes null.
  records::WindowReplay& open() {
    runtime.application().playRecord(id);
    runtime.advance(kDisplayFrame);
    EXPECT_NE(replays.current(), nullptr);
    return *replays.current();
  }
  // Display frames until the replay is over; how many it took.
  int watchToTheEnd(records::WindowReplay& replay) {
    // Counts display frames, not frames of the match, so a faster replay gives a smaller number.
    // At the limit the loop gives up with the replay still running, so callers check ended()
    // themselves.
    int frames = 0;
    while (!replay.ended() && frames < kLongestWatch) {
      runtime.advance(kDisplayFrame);
      ++frames;
    }
    return frames;
  }
  // Presses the button directly, without a pointer, so it says nothing about what lies over the
  // button on the screen.
  void press(const char* name) { runtime.find(name)->get<engine::Button>()->press(); }
};

// Shown or not.
engine::SceneObject& named(const engine::Runtime& runtime, std::string_view name) {
  // The walk cannot stop early, so the null check keeps the first object of that name when several
  // share it.
  engine::SceneObject* found = nullptr;
  runtime.forEachObject([&](engine::SceneObject& object) {
    if (found == nullptr && object.name() == name) found = &object;
  });
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

// Plays one record through at the given speed and compares the game before and after. Whatever the
// replay must restore is noted before it opens: the stored values, the random state and the goal.
std::string outcomeAt(int speed, int& displayFrames) {
  WatchingGame watching(11);
  const engine::Record record = *watching.runtime.records().load(watching.id);
  const std::string storedBefore = describedValues(watching.runtime.settings().everything());
  const std::uint64_t randomBefore = watching.runtime.random().state();
  // A static outlives the game it was set in, so it is reset here, whatever earlier matches in
  // this process left in it.
  UI_Controller::isSecondTimeGameRunning = false;
  records::WindowReplay& replay = watching.open();
  // At 1x no button is pressed, which also checks that a replay starts at that speed.
  if (speed != 1) watching.press(fmt::format("ReplaySpeed:{}", speed).c_str());
  EXPECT_EQ(replay.speed(), speed);
  displayFrames = watching.watchToTheEnd(replay);
  EXPECT_TRUE(replay.ended());
  // Read before leaving, since the replay is gone afterwards.
  const std::string outcome = describedValues(replay.replay().watch().outcome());
  EXPECT_EQ(outcome, describedValues(record.outcome)) << "at " << speed << "x";
  watching.press("ReplayLeave");
  watching.runtime.advance(kDisplayFrame);
  EXPECT_EQ(watching.replays.current(), nullptr);
  EXPECT_EQ(watching.runtime.sceneName(), kBackScene);
  EXPECT_EQ(describedValues(watching.runtime.settings().everything()), storedBefore);
  EXPECT_EQ(AppController::CurrentGoalValue, kGoalChosen);
  EXPECT_EQ(watching.runtime.random().state(), randomBefore);
  EXPECT_FALSE(UI_Controller::isSecondTimeGameRunning) << "the run's first match has no advert";
  // Asking for ten lets a second record show, if the replay had made one.
  EXPECT_EQ(watching.runtime.records().newest(10).size(), 1u) << "a replay records nothing";
  return outcome;
}

TEST(WindowReplay, EndsAsTheMatchDidAtEverySpeedAndLeavesTheStoreAlone) {
  int atOne = 0;
  int atFour = 0;
  // Each call has a game and a counter of its own, and both calls are finished before the counters
  // are compared.
  EXPECT_EQ(outcomeAt(1, atOne), outcomeAt(4, atFour));
  // A third instead of a quarter leaves room for frames that do not shrink with the speed: 4000
  // frames at 1x allow up to 1332 at 4x, where an exact quarter is 1000.
  EXPECT_LT(atFour, atOne / 3) << "4x takes about a quarter of the time";
}

TEST(WindowReplay, PausesAndStepsToTheNextTurn) {
  WatchingGame watching(5);
  records::WindowReplay& replay = watching.open();
  for (int i = 0; i < 30; ++i) watching.runtime.advance(kDisplayFrame);
  watching.press("ReplayPlayOrPause");
  ASSERT_TRUE(replay.paused());
  watching.runtime.advance(kDisplayFrame);
  EXPECT_FALSE(watching.runtime.startsPending()) << "the window can draw the paused table";
  // Two seconds of display frames must move neither the replay's frame count nor the game's clock;
  // the clock is compared exactly, as a paused game adds nothing to it.
  const std::int64_t pausedAt = replay.replay().frames();
  const double clockAt = watching.runtime.clock().now();
  for (int i = 0; i < 120; ++i) watching.runtime.advance(kDisplayFrame);
  EXPECT_EQ(replay.replay().frames(), pausedAt);
  EXPECT_EQ(watching.runtime.clock().now(), clockAt);
  EXPECT_EQ(watching.runtime.find("ReplayPlayOrPause")->child(0)->get<engine::TextLabel>()->text,
            "PLAY");

  // Either half may change at a new turn, so the pair is compared as a whole.
  const auto turn = [] {
    return std::pair(AppController::Player_Turn, GameManager::GM_INSTANCE->roundCounter);
  };
  // A step resumes the paused replay and pauses it again by itself at the next turn. It gets at
  // most 60 display frames, so one that never pauses fails the test instead of hanging it.
  for (int step = 0; step < 3; ++step) {
    const auto before = turn();
    watching.press("ReplayNextTurn");
    for (int i = 0; i < 60 && !replay.paused(); ++i) watching.runtime.advance(kDisplayFrame);
    EXPECT_TRUE(replay.paused()) << "step " << step;
    EXPECT_NE(turn(), before) << "step " << step;
    EXPECT_FALSE(watching.runtime.startsPending()) << "step " << step;
  }
  watching.press("ReplayPlayOrPause");
  EXPECT_FALSE(replay.paused());
  // The back key is given two advances, where the leave button is given one in the other tests.
  watching.runtime.input().pressBack();
  watching.runtime.advance(kDisplayFrame);
  watching.runtime.advance(kDisplayFrame);
  EXPECT_EQ(watching.replays.current(), nullptr) << "the back key leaves";
  EXPECT_EQ(watching.runtime.sceneName(), kBackScene);
}

// The pane under the bar catches a finger anywhere on the table; only the bar's buttons take it.
TEST(WindowReplay, KeepsThePlayersTapsFromTheTable) {
  WatchingGame watching(3);
  watching.open();
  engine::Runtime& runtime = watching.runtime;
  runtime.advance(kDisplayFrame);
  const std::optional<engine::WorldView> view = engine::worldView(runtime);
  ASSERT_TRUE(view);
  GameManager* match = GameManager::GM_INSTANCE.get();
  ASSERT_NE(match, nullptr);
  // Over the UI but with no widget is what the pane must answer: the touch is caught, and nothing
  // acts on it. The table's positions go through the view to become screen points.
  for (engine::SceneObject* object :
       {&match->farkleDustBinController->object(), match->RollDicesArr[0]}) {
    const engine::UiTarget target = engine::uiTargetAt(runtime, view->toScreen(object->position()));
    EXPECT_TRUE(target.overUi) << object->name();
    EXPECT_EQ(target.widget, nullptr) << object->name();
  }
  const engine::ScreenRect pause = engine::widgetRect(runtime, *runtime.find("ReplayPlayOrPause"));
  const engine::UiTarget onPause = engine::uiTargetAt(runtime, pause.centre());
  EXPECT_EQ(onPause.widget, runtime.find("ReplayPlayOrPause"));
}

TEST(WindowReplay, OpensFromAHistoryRowAndGoesBackToIt) {
  WatchingGame watching(3);
  engine::Runtime& runtime = watching.runtime;
  watching.press("OpenHistory");
  watching.press("HistoryRow1");
  runtime.advance(kDisplayFrame);
  ASSERT_NE(watching.replays.current(), nullptr);
  EXPECT_EQ(runtime.sceneName(), "GAMEPLAY");
  for (int i = 0; i < 30; ++i) runtime.advance(kDisplayFrame);
  // Frames above zero show that the match is really running, not just that its scene was loaded.
  EXPECT_GT(watching.replays.current()->replay().frames(), 0);
  watching.press("ReplayLeave");
  runtime.advance(kDisplayFrame);
  EXPECT_EQ(watching.replays.current(), nullptr);
  EXPECT_EQ(runtime.sceneName(), kBackScene);
  const auto* history = runtime.findComponent<MatchHistory>();
  ASSERT_NE(history, nullptr) << "the history is open again";
  // The row must be visible, not merely present in the scene.
  EXPECT_TRUE(runtime.find("HistoryRow1")->activeInHierarchy());
}

// A surrender loads the main menu at the end of the frame after it; the replay ends before that
// frame, on the table, instead of building the menu on the replay's copies.
TEST(WindowReplay, AGivenUpMatchEndsOnItsTable) {
  WatchingGame watching(3);
  engine::Runtime& runtime = watching.runtime;
  engine::Record givenUp = *runtime.records().load(watching.id);
  {
    // This first replay is opened only to have the match's table built, so that the paths of the
    // surrender buttons can be read from it. It is left before the changed record is played.
    records::WindowReplay& replay = watching.open();
    (void)replay;
    // Only the first input stays. Both presses carry its frame, so their order in the list decides
    // that the question opens before it is answered.
    givenUp.inputs.resize(1);
    for (const char* button : {"AskToSurrender:1", "SurrenderGame"}) {
      givenUp.inputs.push_back({givenUp.inputs.front().frame,
                                engine::InputKind::Press,
                                engine::pathOf(named(runtime, button)),
                                "",
                                {}});
    }
    watching.press("ReplayLeave");
    runtime.advance(kDisplayFrame);
  }
  givenUp.status = engine::RecordStatus::GivenUp;
  const engine::RecordId id = runtime.records().begin(givenUp);
  for (const engine::RecordedInput& input : givenUp.inputs) runtime.records().append(id, input);
  runtime.records().close(id, givenUp.status, {});

  runtime.application().playRecord(id);
  runtime.advance(kDisplayFrame);
  records::WindowReplay& replay = *watching.replays.current();
  watching.watchToTheEnd(replay);
  EXPECT_TRUE(replay.ended());
  // No failure means that every input found its target; the text is read only when the check
  // fails.
  EXPECT_FALSE(replay.failure()) << *replay.failure();
  EXPECT_EQ(runtime.sceneName(), "GAMEPLAY");
  const std::string& status = runtime.find("ReplayStatus")->get<engine::TextLabel>()->text;
  // Compares the beginning only, so the place where the match was given up may vary.
  EXPECT_EQ(status.rfind("GIVEN UP AT ", 0), 0u) << status;
  EXPECT_FALSE(runtime.startsPending());
}

TEST(WindowReplay, ARecordThatIsNotThereSaysSo) {
  WatchingGame watching(3);
  // The store holds one record, so this id belongs to none. The refusal must leave the menu as it
  // is and tell the player.
  watching.runtime.application().playRecord(watching.id + 100);
  watching.runtime.advance(kDisplayFrame);
  EXPECT_EQ(watching.replays.current(), nullptr);
  EXPECT_EQ(watching.runtime.sceneName(), kBackScene);
  EXPECT_EQ(watching.runtime.log().shownNotice(), "THAT MATCH CANNOT BE REPLAYED");
}

}  // namespace
