// Delayed calls, timed sequences and the jumps of a simulation, all on the one virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/sequence.h"
#include "probe.h"

namespace engine {
namespace {

using test_support::Journal;
using test_support::Probe;

struct Moment {
  double at;
  std::string what;
};
using Timeline = std::vector<Moment>;

// The frame a clock time falls in: frame 1 ends at 1/60 s.
long frameOf(double seconds) { return std::lround(seconds / Clock::kFrameSeconds); }

// A component whose calls and sequences write the clock time of each step.
class Timed : public Component {
 public:
  explicit Timed(Timeline& timeline) : timeline_(&timeline) {}
  std::string_view typeName() const override { return "Timed"; }
  void describe(Members& members) override {
    // The names are string literals, so the captured pointer stays valid however late the call
    // comes.
    for (const char* name : {"A", "B", "C", "D"}) {
      members.operation(name, [this, name] { note(name); });
    }
    members.operation("Chain", [this] {
      note("Chain");
      invoke("A", 0.07);
      invoke("B", 0.0);
    });
  }

  // Waits each of `waits` in turn and notes the step after it.
  Sequence steps(std::string tag, std::vector<double> waits) {
    // Both parameters are taken by value because the coroutine keeps its own copies across waits;
    // references to the caller's temporaries would dangle after the first wait. Nothing here runs
    // until the sequence is started, so an inactive owner leaves not even this note.
    note(tag + " begins");
    for (std::size_t i = 0; i < waits.size(); ++i) {
      co_await wait(waits[i]);
      note(tag + " " + std::to_string(i + 1));
    }
  }

  // Starts another sequence between two of its own steps.
  Sequence starter() {
    note("outer begins");
    // The inner sequence runs up to its own first wait before this call returns, so its first note
    // comes before the next one here.
    startSequence(steps("inner", {0.05}));
    note("outer goes on");
    co_await wait(0.1);
    note("outer ends");
  }

  // A step that also makes a delayed call, so calls and sequences interleave.
  Sequence caller() {
    co_await wait(0.1);
    note("caller 1");
    // Made at 0.1 s, it is due at 0.215 s and so runs in frame 13, in the middle of this
    // sequence's second wait.
    invoke("C", 0.115);
    co_await wait(0.33);
    note("caller 2");
  }

  void note(const std::string& what) { timeline_->push_back({runtime().clock().now(), what}); }

 private:
  Timeline* timeline_;
};

class TimingTest : public ::testing::Test {
 protected:
  TimingTest() : timed(runtime.createObject("Timer").add<Timed>(timeline)) {}

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.frame();
  }
  std::vector<std::string> whats() const {
    std::vector<std::string> found;
    for (const Moment& m : timeline) found.push_back(m.what);
    return found;
  }
  std::vector<long> frames() const {
    std::vector<long> found;
    for (const Moment& m : timeline) found.push_back(frameOf(m.at));
    return found;
  }

  // The order matters: timed is bound in the constructor from the runtime and the timeline, so
  // both must be declared before it.
  Runtime runtime;
  Timeline timeline;
  Timed& timed;
};

// --- Delayed calls ------------------------------------------------------------------------

struct DelayCase {
  double delay;
  long frame;
  friend void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << c.delay << " s in frame " << c.frame;
  }
};

class DelayedCallFrame : public TimingTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCallFrame, RunsInTheFirstFrameWhoseClockHasReachedIt) {
  timed.invoke("A", GetParam().delay);
  runFrames(int(GetParam().frame) - 1);
  EXPECT_TRUE(timeline.empty()) << "not before its frame";
  runtime.frame();
  ASSERT_EQ(timeline.size(), 1u);
  EXPECT_EQ(frameOf(timeline[0].at), GetParam().frame);
  EXPECT_FALSE(runtime.busy());
}

// A delay rounds up to whole frames of 1/60 s: 0.26 s is 15.6 frames and runs in frame 16, while
// 0.3 s is exactly 18. A delay of zero still needs the first frame.
const DelayCase kDelays[] = {{0.0, 1},   {1.0 / 60, 1}, {0.01, 1}, {0.25, 15},
                             {0.26, 16}, {0.3, 18},     {1.0, 60}, {1.5, 90}};
INSTANTIATE_TEST_SUITE_P(Delays, DelayedCallFrame, ::testing::ValuesIn(kDelays));

// All four fall in frame 18: 0.29 s is 17.4 frames, 0.295 s is 17.7 and 0.3 s is 18. Within the
// frame the exact due time decides, and A and C, which are due together, keep the order of their
// calls.
TEST_F(TimingTest, CallsOfOneFrameRunInDueOrderThenInTheOrderMade) {
  timed.invoke("A", 0.3);
  timed.invoke("B", 0.29);
  timed.invoke("C", 0.3);
  timed.invoke("D", 0.295);
  runFrames(18);
  EXPECT_EQ(whats(), (std::vector<std::string>{"B", "D", "A", "C"}));
  EXPECT_EQ(frames(), (std::vector<long>{18, 18, 18, 18}));
}

TEST_F(TimingTest, ACallMadeByACallWaitsForTheNextFrame) {
  timed.invoke("Chain", 0.1);
  runFrames(30);
  EXPECT_EQ(whats(), (std::vector<std::string>{"Chain", "B", "A"}));
  // Chain runs at 0.1 s in frame 6. Its A is due at 0.17 s, 10.2 frames in, and runs in frame 11;
  // its B is due at once but still waits for frame 7.
  EXPECT_EQ(frames(), (std::vector<long>{6, 7, 11}));
}

TEST_F(TimingTest, CallsAreNeverCancelled) {
  SceneObject& other = runtime.createObject("Other");
  Timed& disabled = other.add<Timed>(timeline);
  timed.invoke("A", 0.1);
  disabled.invoke("B", 0.1);
  // Two ways of switching off are tried, the whole object and the single component; unlike a
  // sequence, a pending call survives both.
  timed.object().setActive(false);
  disabled.setEnabled(false);
  runFrames(6);
  EXPECT_EQ(whats(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(TimingTest, ACallToAMissingOperationIsLoggedByItsWholeName) {
  // The 120-letter name shows that a long name reaches the log uncut.
  const std::vector<std::string> names{"Nothing", std::string(120, 'N')};
  for (const std::string& name : names) timed.invoke(name, 0.0);
  runtime.frame();
  ASSERT_EQ(runtime.log().lines().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(runtime.log().lines()[i], "Timed has no operation " + names[i] + " to call");
  }
}

TEST_F(TimingTest, CallsDieWithTheirScene) {
  Journal journal;
  runtime.registerScene("Table",
                        [&](Runtime& r) { r.createObject("Cup").add<Probe>("cup", journal); });
  runtime.registerScene("Menu", [](Runtime& r) { r.createObject("Title"); });
  // Must come before the first load, which would otherwise destroy this object and leave timed
  // dangling.
  runtime.keepAcrossLoads(timed.object());
  runtime.loadSceneNow("Table");
  runtime.find("Cup")->get<Probe>()->invoke("Ping", 0.5);
  timed.invoke("A", 0.5);
  runtime.loadScene("Menu");
  runtime.frame();
  // A full second, well past the half second both calls were given, so a surviving Ping would have
  // shown up.
  runFrames(60);
  EXPECT_EQ(whats(), (std::vector<std::string>{"A"})) << "the persistent object's call runs";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "cup.Ping"), 0);
  EXPECT_FALSE(runtime.busy());
  EXPECT_FALSE(runtime.nextEventIn().has_value());
}

// --- Sequences ----------------------------------------------------------------------------

TEST_F(TimingTest, ASequenceRunsToItsFirstWaitAtOnceThenHoldsEachWait) {
  // From frame 0, 0.26 s ends in frame 16 and 0.2 s adds 12 frames to reach 28; the zero wait
  // still takes one frame, to 29, and 1/60 s one more, to 30.
  timed.startSequence(timed.steps("s", {0.26, 0.2, 0.0, 1.0 / 60}));
  ASSERT_EQ(whats(), (std::vector<std::string>{"s begins"}));
  runFrames(40);
  EXPECT_EQ(whats(), (std::vector<std::string>{"s begins", "s 1", "s 2", "s 3", "s 4"}));
  EXPECT_EQ(frames(), (std::vector<long>{0, 16, 28, 29, 30}))
      << "a wait counts from the frame it started in";
  EXPECT_FALSE(runtime.busy());
}

TEST_F(TimingTest, ASequenceWaitsFromTheFrameThatStartedIt) {
  runFrames(5);
  timed.startSequence(timed.steps("s", {0.2}));
  runFrames(20);
  EXPECT_EQ(frames(), (std::vector<long>{5, 17}));
}

TEST_F(TimingTest, ASequenceStopsWithItsOwnersDestruction) {
  timed.startSequence(timed.steps("s", {0.1, 0.1}));
  runFrames(6);
  runtime.destroy(timed.object());
  // Destruction is carried out by a frame, so the sequence is checked after one; a deactivation
  // stops its sequences at once.
  runtime.frame();
  EXPECT_FALSE(runtime.busy());
  runFrames(20);
  EXPECT_EQ(whats(), (std::vector<std::string>{"s begins", "s 1"}));
}

TEST_F(TimingTest, ASequenceStopsWithItsOwnersDeactivationForGood) {
  SceneObject& parent = runtime.createObject("Parent");
  Timed& child = parent.addChild("Child").add<Timed>(timeline);
  child.startSequence(child.steps("s", {0.1, 0.1}));
  runFrames(6);
  parent.setActive(false);
  EXPECT_FALSE(runtime.busy());
  runFrames(3);
  // Switching on again does not resume the sequence: its second step would have come in frame 12,
  // and these frames go well past that.
  parent.setActive(true);
  runFrames(20);
  EXPECT_EQ(whats(), (std::vector<std::string>{"s begins", "s 1"}));
}

TEST_F(TimingTest, ASequenceOfAnInactiveObjectDoesNotStart) {
  timed.object().setActive(false);
  timed.startSequence(timed.steps("s", {0.1}));
  runFrames(10);
  EXPECT_TRUE(timeline.empty());
  EXPECT_FALSE(runtime.busy());
}

TEST_F(TimingTest, ASequenceMayStartAnother) {
  timed.startSequence(timed.starter());
  runFrames(10);
  EXPECT_EQ(whats(), (std::vector<std::string>{"outer begins", "inner begins", "outer goes on",
                                               "inner 1", "outer ends"}));
  // The inner wait of 0.05 s is 3 frames and the outer one of 0.1 s is 6, both counted from frame
  // 0.
  EXPECT_EQ(frames(), (std::vector<long>{0, 0, 0, 3, 6}));
}

// --- Jumping to the next event ------------------------------------------------------------

TEST_F(TimingTest, NextEventInCountsWholeFrames) {
  ASSERT_TRUE(runtime.busy()) << "a new component's first frame is still to come";
  EXPECT_NEAR(*runtime.nextEventIn(), Clock::kFrameSeconds, 1e-9);
  runtime.frame();
  EXPECT_FALSE(runtime.busy());
  EXPECT_FALSE(runtime.nextEventIn().has_value());
  timed.invoke("A", 0.26);
  ASSERT_TRUE(runtime.nextEventIn().has_value());
  // 0.26 s is 15.6 frames, and the answer is rounded up to the frame that will run the call.
  EXPECT_NEAR(*runtime.nextEventIn(), 16 * Clock::kFrameSeconds, 1e-9);
  timed.invoke("B", 0.0);
  EXPECT_NEAR(*runtime.nextEventIn(), Clock::kFrameSeconds, 1e-9)
      << "nothing runs before the next frame";
}

// Starts a mix of calls, sequences and a tween; the timeline tells what happened.
void startMix(Timed& timed) {
  timed.invoke("A", 0.26);
  timed.invoke("Chain", 0.3);
  timed.invoke("D", 0.3);
  // These steps land in frames 6, 26 and 29. The caller sequence has steps in 6 and 26 too, so the
  // order within a frame is compared as well.
  timed.startSequence(timed.steps("s", {0.1, 0.33, 0.05}));
  timed.startSequence(timed.caller());
  // Five units at speed 12 take 5/12 s, so this tween calls D on completion in frame 25.
  timed.runtime().tweens().start(
      timed.object(),
      {TweenProperty::LocalPosition, {5, 0, 0}, Timing::speed(12), Ease::Linear, &timed, "D"});
}

TEST_F(TimingTest, JumpingToEachNextEventMatchesFrameByFrameStepping) {
  // Frame by frame, as a player's device runs.
  startMix(timed);
  while (runtime.busy()) runtime.frame();
  const Timeline stepped = timeline;

  // From event to event, as a simulation runs.
  Runtime jumping;
  Timeline jumped;
  startMix(jumping.createObject("Timer").add<Timed>(jumped));
  int jumps = 0;
  while (auto next = jumping.nextEventIn()) {
    jumping.frame(*next);
    ++jumps;
  }

  ASSERT_EQ(jumped.size(), stepped.size());
  for (std::size_t i = 0; i < stepped.size(); ++i) {
    EXPECT_EQ(jumped[i].what, stepped[i].what) << "at " << i;
    EXPECT_NEAR(jumped[i].at, stepped[i].at, 1e-9) << stepped[i].what;
  }
  // Steps and calls fall in frames 6, 13, 16, 18, 19, 23, 25, 26 and 29, so about ten jumps stand
  // for 29 frames.
  EXPECT_LT(jumps, 15) << "a jump covers many frames";
}

}  // namespace
}  // namespace engine
