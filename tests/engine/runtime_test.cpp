/*
 * Drives a Runtime through scene loads, destruction, pointer releases and timed notices, and
 * checks what its objects are told and when. Probes and the Controller write their moments into a
 * shared Journal, and the tests compare that journal with an expected list, so the order of
 * entries is as much under test as their presence. Many tests run a frame and clear the journal
 * first, to leave just the moments that the step in question causes.
 */
#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/collider.h"
#include "probe.h"

namespace engine {
namespace {

using test_support::Journal;
using test_support::Probe;
using test_support::withoutUpdates;

// A component with a field the scene binds and a single-instance field, the way the game's
// controllers reach each other.
class Controller : public Component {
 public:
  explicit Controller(Journal& journal) : journal_(&journal) {}
  std::string_view typeName() const override { return "Controller"; }
  void awake() override {
    // Set on waking, so the field points at the controller of the scene loaded last. Being weak,
    // it reads empty once that controller has been destroyed.
    instance = WeakRef<Controller>(this);
    // The entry records whether the builder had already bound cup when awake ran, which is how a
    // test can tell that waking waited for the builder.
    journal_->push_back(cup != nullptr ? "awake sees " + cup->object().name() : "awake sees none");
  }

  // Static, so it outlives the runtime of a single test; a plain pointer here would be left
  // dangling.
  static inline WeakRef<Controller> instance;
  Probe* cup = nullptr;

 private:
  Journal* journal_;
};

// Registers two small scenes whose builders write to the fixture's journal. Registering builds
// nothing: a test starts with an empty journal and picks its scene by name.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() {
    runtime.registerScene("Menu", [this](Runtime& r) { buildMenu(r); });
    runtime.registerScene("Match", [this](Runtime& r) {
      SceneObject& board = r.createObject("Board");
      board.add<Probe>("board", journal);
      journal.push_back("Match built");
    });
  }

  // The controller is created before the object it binds, as a scene file may order them.
  void buildMenu(Runtime& r) {
    SceneObject& manager = r.createObject("Manager");
    Controller& controller = manager.add<Controller>(journal);
    SceneObject& cupObject = r.createObject("Cup");
    controller.cup = &cupObject.add<Probe>("cup", journal);
    SceneObject& music = r.createObject("Music");
    music.add<Probe>("music", journal);
    // Music is the one Menu object that survives a change to Match, so tests look for it after a
    // load.
    r.keepAcrossLoads(music);
    SceneObject& dialog = r.createObject("Dialog");
    dialog.add<Probe>("dialog", journal);
    // Switched off while the scene is still being built, before anything wakes, so the dialog's
    // probe has no awake until a test activates it.
    dialog.setActive(false);
    // Written as the builder's last act: whatever follows this entry in the journal happened after
    // all the binding was done.
    journal.push_back("Menu built");
  }

  Journal journal;  // outlives the runtime, whose end still sends the probes their moments
  Runtime runtime;
};

// --- Scenes -------------------------------------------------------------------------------

TEST_F(RuntimeTest, AScenesStartsArePendingFromItsLoadUntilTheNextFrame) {
  runtime.loadSceneNow("Menu");
  EXPECT_TRUE(runtime.startsPending());
  runtime.frame();
  EXPECT_FALSE(runtime.startsPending());
  // Unlike loadSceneNow, this just records the request. The frame below carries it out at its end,
  // too late for Match's starts to run in that same frame.
  runtime.loadScene("Match");
  runtime.frame();
  EXPECT_EQ(runtime.sceneName(), "Match");
  EXPECT_TRUE(runtime.startsPending()) << "loaded at the end of the frame, started in the next";
  runtime.frame();
  EXPECT_FALSE(runtime.startsPending());
}

TEST_F(RuntimeTest, ASceneWakesOnlyAfterItsBuilderHasBoundEverything) {
  runtime.loadSceneNow("Menu");
  EXPECT_EQ(runtime.sceneName(), "Menu");
  EXPECT_EQ(journal, (Journal{"Menu built", "awake sees Cup", "cup.awake", "cup.onEnable",
                              "music.awake", "music.onEnable"}))
      << "the inactive dialog waits for its activation";

  journal.clear();
  runtime.frame();
  EXPECT_EQ(runtime.find("Dialog"), nullptr) << "find sees active objects only";
  // The walk reaches inactive objects too, which find does not, so it is the way to get at the
  // dialog here.
  runtime.forEachObject([](SceneObject& o) {
    if (o.name() == "Dialog") o.setActive(true);
  });
  // No dialog.start yet: the dialog was activated after the frame had run, and a start needs a
  // frame.
  EXPECT_EQ(withoutUpdates(journal),
            (Journal{"cup.start", "music.start", "dialog.awake", "dialog.onEnable"}));
}

TEST_F(RuntimeTest, ALoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  runtime.loadSceneNow("Menu");
  WeakRef<Probe> cup(runtime.find("Cup")->get<Probe>());
  ASSERT_TRUE(Controller::instance);
  journal.clear();

  runtime.loadScene("Match");
  EXPECT_EQ(runtime.sceneName(), "Menu");
  EXPECT_TRUE(cup) << "the scene lives until the frame ends";
  runtime.frame();

  EXPECT_EQ(runtime.sceneName(), "Match");
  // The old scene finishes its frame and is torn down before the builder of the new one runs.
  // Music gets no onDisable or onDestroy, and board.start is absent because it belongs to the next
  // frame.
  EXPECT_EQ(withoutUpdates(journal),
            (Journal{"cup.start", "music.start", "cup.onDisable", "cup.onDestroy", "Match built",
                     "board.awake", "board.onEnable"}))
      << "the inactive dialog was never awake, so it is not told of its end";
  EXPECT_FALSE(cup);
  EXPECT_FALSE(Controller::instance) << "a single-instance field into the old scene reads empty";
  ASSERT_NE(runtime.find("Music"), nullptr);
  EXPECT_EQ(runtime.find("Dialog"), nullptr);
  std::vector<std::string> names;
  for (const auto& root : runtime.roots()) names.push_back(root->name());
  // A kept root stands before the roots that the new builder creates.
  EXPECT_EQ(names, (std::vector<std::string>{"Music", "Board"}));
}

TEST_F(RuntimeTest, ALoadAtOnceReplacesTheSceneBeforeReturning) {
  runtime.loadSceneNow("Menu");
  runtime.loadSceneNow("Match");
  EXPECT_EQ(runtime.sceneName(), "Match");
  EXPECT_EQ(runtime.find("Cup"), nullptr);
  EXPECT_NE(runtime.find("Board"), nullptr);
  EXPECT_NE(runtime.find("Music"), nullptr);
}

TEST_F(RuntimeTest, ALoadAtOnceSupersedesALoadWaitingForTheEndOfTheFrame) {
  runtime.loadSceneNow("Menu");
  // If this request stayed in place, the frame below would end by loading Menu again, and the
  // scene name would read Menu instead of Match.
  runtime.loadScene("Menu");
  runtime.loadSceneNow("Match");
  runtime.frame();
  EXPECT_EQ(runtime.sceneName(), "Match");
}

TEST_F(RuntimeTest, AnUnknownSceneIsReportedAndChangesNothing) {
  runtime.loadSceneNow("Menu");
  runtime.loadSceneNow("Shop");
  EXPECT_EQ(runtime.sceneName(), "Menu");
  EXPECT_NE(runtime.find("Cup"), nullptr);
  ASSERT_FALSE(runtime.log().lines().empty());
  EXPECT_EQ(runtime.log().lines().back(), "there is no scene named Shop");
  EXPECT_FALSE(runtime.hasScene("Shop"));
  EXPECT_TRUE(runtime.hasScene("Match"));
}

// A start that leaves the scene at once must not reach the components that left with it.
TEST_F(RuntimeTest, AStartThatLoadsASceneAtOnceEndsTheOldSceneCleanly) {
  runtime.registerScene("Splash", [this](Runtime& r) {
    r.createObject("Logo").add<Probe>("logo", journal).react = [&r](std::string_view moment) {
      // Runs while the runtime is still going through the starts of Splash. The title's start is
      // due in the same frame, yet its component is gone by then, so the journal must hold no
      // title.start.
      if (moment == "start") r.loadSceneNow("Match");
    };
    r.createObject("Title").add<Probe>("title", journal);
  });
  runtime.loadSceneNow("Splash");
  journal.clear();
  runtime.frame();
  EXPECT_EQ(withoutUpdates(journal),
            (Journal{"logo.start", "logo.onDisable", "logo.onDestroy", "title.onDisable",
                     "title.onDestroy", "Match built", "board.awake", "board.onEnable"}))
      << "the new scene starts in the next frame";
  runtime.frame();
  // The filter is needed because an update follows the start within the same frame and would
  // otherwise be the last entry.
  EXPECT_EQ(withoutUpdates(journal).back(), "board.start");
}

// --- Destruction --------------------------------------------------------------------------

TEST_F(RuntimeTest, DestroyWaitsForTheEndOfTheFrame) {
  SceneObject& first = runtime.createObject("First");
  Probe& early = first.add<Probe>("first", journal);
  SceneObject& target = runtime.createObject("Target");
  target.add<Probe>("target", journal);
  WeakRef<SceneObject> targetRef(&target);
  // Gets the starts out of the way, so that the journal below holds updates and last moments
  // alone.
  runtime.frame();
  journal.clear();
  early.react = [&](std::string_view moment) {
    // The reaction runs on every update of first, also in the frame after the target has gone, so
    // the weak reference has to be tested before it is followed.
    if (moment == "update" && targetRef) runtime.destroy(*targetRef.get());
  };

  runtime.frame();
  EXPECT_EQ(journal,
            (Journal{"first.update", "target.update", "target.onDisable", "target.onDestroy"}))
      << "objects later in the frame still run after the request";
  EXPECT_FALSE(targetRef);
  runtime.frame();
  EXPECT_EQ(journal.back(), "first.update");
}

TEST_F(RuntimeTest, ADestroyedComponentGetsItsLastMomentsAndLeavesItsObject) {
  SceneObject& object = runtime.createObject("Dialog");
  Probe& doomed = object.add<Probe>("doomed", journal);
  object.add<Probe>("kept", journal);
  WeakRef<Component> doomedRef(&doomed);
  runtime.frame();
  journal.clear();

  runtime.destroy(doomed);
  EXPECT_TRUE(runtime.busy()) << "a pending destruction is still to happen";
  runtime.frame();
  // The doomed component still gets its update in the frame that ends it. Its sibling sees no
  // onDisable, since just the component goes and the object stays active.
  EXPECT_EQ(journal,
            (Journal{"doomed.update", "kept.update", "doomed.onDisable", "doomed.onDestroy"}));
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(object.components().size(), 1u);
  EXPECT_FALSE(runtime.busy());
}

// --- Pointer release ----------------------------------------------------------------------

struct PointerCase {
  const char* name;
  bool withCollider;
  // Has a meaning just where withCollider is true; without a collider there is nothing to switch
  // off.
  bool colliderEnabled;
  bool objectActive;
  bool parentActive;
  bool receives;
  friend void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }
};

class PointerRelease : public ::testing::TestWithParam<PointerCase> {
 protected:
  Journal journal;  // outlives the runtime, whose end still sends the probes their moments
  Runtime runtime;
};

TEST_P(PointerRelease, ReachesOnlyActiveObjectsWithAnEnabledCollider) {
  const PointerCase& c = GetParam();
  SceneObject& board = runtime.createObject("Board");
  SceneObject& die = board.addChild("Die");
  die.add<Probe>("die", journal);
  if (c.withCollider) die.add<Collider2D>().setEnabled(c.colliderEnabled);
  die.setActive(c.objectActive);
  // Switches off the parent while the die's own flag stays as set above, so the InactiveParent
  // case tests the state inherited from the hierarchy.
  board.setActive(c.parentActive);
  // Drops the moments that adding and switching the die have caused. The release below is
  // delivered at once, without a frame.
  journal.clear();

  runtime.pointerRelease(die);
  EXPECT_EQ(journal, c.receives ? Journal{"die.onPointerUp"} : Journal{});
}

// Each row after the first turns exactly one condition off, so a failing case names the condition
// that was not honoured.
const PointerCase kPointerCases[] = {
    {"ActiveWithCollider", true, true, true, true, true},
    {"NoCollider", false, true, true, true, false},
    {"DisabledCollider", true, false, true, true, false},
    {"InactiveObject", true, true, false, true, false},
    {"InactiveParent", true, true, true, false, false},
};
// The case name becomes part of the test name, for which GoogleTest accepts letters, digits and
// underscores and demands that names be unique.
INSTANTIATE_TEST_SUITE_P(Objects, PointerRelease, ::testing::ValuesIn(kPointerCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RuntimeTest, PointerReleaseSkipsDisabledComponents) {
  SceneObject& die = runtime.createObject("Die");
  die.add<Collider2D>();
  die.add<Probe>("on", journal);
  die.add<Probe>("off", journal).setEnabled(false);
  journal.clear();
  runtime.pointerRelease(die);
  EXPECT_EQ(journal, (Journal{"on.onPointerUp"}));
}

// The inner block ends the runtime while the journal is still alive, so the last moments can be
// read afterwards.
TEST(RuntimeEnd, SendsEveryObjectItsLastMomentsPersistentOnesToo) {
  Journal journal;
  {
    Runtime runtime;
    SceneObject& music = runtime.createObject("Music");
    music.add<Probe>("music", journal);
    runtime.keepAcrossLoads(music);
    runtime.frame();
    journal.clear();
  }
  EXPECT_EQ(journal, (Journal{"music.onDisable", "music.onDestroy"}));
}

// A notice shows for eight seconds of frames from the first frame it is there, a full-screen
// advert's pause included, and the frame loop is told when it goes.
TEST_F(RuntimeTest, ANoticeShowsForEightSecondsFromItsFirstFrame) {
  // The first text goes to the log's lines and stays there; the second is what the player is shown
  // until the time runs out.
  runtime.log().notice("settings: the file cannot be written", "PROGRESS IS NOT SAVED");
  ASSERT_TRUE(runtime.nextEventIn().has_value());
  EXPECT_LE(*runtime.nextEventIn(), 1.0 / 60) << "the next frame starts its time";
  runtime.frame(0.5);
  ASSERT_TRUE(runtime.nextEventIn().has_value());
  // The half second of the first frame does not count against the notice: all 8.0 seconds are
  // still left. After 7.9 more, 0.1 remains, and the 0.2 that follows ends it.
  EXPECT_NEAR(*runtime.nextEventIn(), 8.0, 1.0 / 60);
  runtime.frame(7.9);
  EXPECT_EQ(runtime.log().shownNotice(), "PROGRESS IS NOT SAVED");
  runtime.frame(0.2);
  EXPECT_EQ(runtime.log().shownNotice(), "");
  EXPECT_FALSE(runtime.nextEventIn().has_value());
  EXPECT_EQ(runtime.log().lines().back(), "settings: the file cannot be written");
}

}  // namespace
}  // namespace engine
