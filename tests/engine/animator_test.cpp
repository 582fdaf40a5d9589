#include "engine/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr double kTolerance = 1e-9;

// Records the operations the animation calls, with the clock's time of each call.
class EventLog : public Component {
 public:
  std::string_view typeName() const override { return "EventLog"; }
  void describe(Members& members) override {
    for (const char* name : {"DiceRollEffectSound", "ShootDiceSoundEffectFun", "Beat"}) {
      members.operation(name, [this, name] { record(name); });
    }
    members.operation("GetAnimatiorOff_AndThroudDices", [this] {
      record("GetAnimatiorOff_AndThroudDices");
      object().get<Animator>()->setBool("CupPlay", false);  // as the cup does at the throw
    });
  }

  struct Call {
    std::string operation;
    double at;
  };
  std::vector<Call> calls;
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.operation);
    return out;
  }

 private:
  void record(const char* operation) { calls.push_back({operation, runtime().clock().now()}); }
};

AnimationState idleState() { return {"", {"Idle", 1.0, true, {}, {}}}; }

// The dice cup: a 0.6 s throw whose events rattle, shoot and hand the dice over.
AnimationState cupThrowState() {
  AnimationClip clip{"CupThrow", 0.6, false, {}, {}};
  clip.events = {{0.1, "DiceRollEffectSound"},
                 {0.45, "ShootDiceSoundEffectFun"},
                 {0.6, "GetAnimatiorOff_AndThroudDices"}};
  return {"CupPlay", clip};
}

const std::vector<std::string> kCupOperations{"DiceRollEffectSound", "ShootDiceSoundEffectFun",
                                              "GetAnimatiorOff_AndThroudDices"};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    cup.setActive(false);  // so the states are in place when the animator wakes
    animator = &cup.add<Animator>();
    animator->states = {cupThrowState(), idleState()};
    events = &cup.add<EventLog>();
    cup.setActive(true);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) runtime.frame();
  }
  static double frameTime(int frame) { return frame * Clock::kFrameSeconds; }

  Runtime runtime;
  SceneObject& earlier = runtime.createObject("Earlier");
  SceneObject& cup = runtime.createObject("FarkleDustBinController");
  Animator* animator = nullptr;
  EventLog* events = nullptr;
};

// Pauses the animator from one of its own events.
class Pauser : public Component {
 public:
  std::string_view typeName() const override { return "Pauser"; }
  void describe(Members& members) override {
    members.operation("PauseHere", [this] { animator->setEnabled(false); });
  }
  Animator* animator = nullptr;
};

// Sets a flag in its update, as a component's input handling would in the middle of a frame.
class FlagSetter : public Component {
 public:
  std::string_view typeName() const override { return "FlagSetter"; }
  void update() override {
    if (++frame_ == onFrame) target->setBool("CupPlay", true);
  }
  Animator* target = nullptr;
  int onFrame = 0;

 private:
  int frame_ = 0;
};

// The flag is set at frame 3; each event fires in the first frame whose clock has moved on by
// at least its time since then.
void expectCupEventsFromFrame3(const EventLog& events) {
  const int expectedFrames[] = {3 + 6, 3 + 27, 3 + 36};  // 0.1 s, 0.45 s and 0.6 s
  ASSERT_EQ(events.names(), kCupOperations);
  for (std::size_t i = 0; i < events.calls.size(); ++i) {
    EXPECT_NEAR(events.calls[i].at, expectedFrames[i] * Clock::kFrameSeconds, kTolerance)
        << events.calls[i].operation;
  }
}

TEST_F(AnimatorTest, CupEventsFireInTheirFramesAfterATapBetweenFrames) {
  frames(3);
  animator->setBool("CupPlay", true);
  frames(60);
  expectCupEventsFromFrame3(*events);
}

TEST_F(AnimatorTest, CupEventsCountFromTheMomentTheFlagIsSetInsideAFrame) {
  auto& setter = earlier.add<FlagSetter>();  // updates before the cup's animator
  setter.target = animator;
  setter.onFrame = 3;
  frames(60);
  expectCupEventsFromFrame3(*events);
}

TEST_F(AnimatorTest, TheThrowIsBusyUntilItsEndAndTheIdleLoopNever) {
  frames(2);
  EXPECT_FALSE(animator->busy());  // idle loops
  animator->setBool("CupPlay", true);
  for (int frame = 1; frame < 36; ++frame) {
    runtime.frame();
    ASSERT_TRUE(animator->busy()) << frame;
    ASSERT_TRUE(runtime.busy()) << frame;
  }
  runtime.frame();
  EXPECT_FALSE(animator->busy());
  EXPECT_FALSE(runtime.busy());
  EXPECT_EQ(animator->playing()->name, "Idle");  // the end event cleared the flag
}

TEST_F(AnimatorTest, SettingTheFlagAgainAfterClearingItRestartsTheThrow) {
  animator->setBool("CupPlay", true);
  frames(10);
  animator->setBool("CupPlay", true);  // already set: plays on
  EXPECT_NEAR(animator->clipTime(), frameTime(10), kTolerance);
  animator->setBool("CupPlay", false);
  EXPECT_EQ(animator->playing()->name, "Idle");
  animator->setBool("CupPlay", true);
  EXPECT_EQ(animator->playing()->name, "CupThrow");
  EXPECT_EQ(animator->clipTime(), 0.0);
  frames(60);
  EXPECT_EQ(events->names(), (std::vector<std::string>{"DiceRollEffectSound", "DiceRollEffectSound",
                                                       "ShootDiceSoundEffectFun",
                                                       "GetAnimatiorOff_AndThroudDices"}));
  EXPECT_NEAR(events->calls[1].at, frameTime(16), kTolerance);
}

TEST_F(AnimatorTest, ALongStepFiresEveryEventInOrder) {
  animator->setBool("CupPlay", true);
  runtime.frame(5.0);
  EXPECT_EQ(events->names(), kCupOperations);
  EXPECT_FALSE(animator->busy());
}

TEST_F(AnimatorTest, ASimulationCanJumpFromEventToEvent) {
  animator->setBool("CupPlay", true);
  const double gaps[] = {0.1, 0.35, 0.15};
  for (std::size_t i = 0; i < std::size(gaps); ++i) {
    auto next = animator->nextEventIn();
    ASSERT_TRUE(next.has_value());
    EXPECT_NEAR(*next, gaps[i], kTolerance);
    runtime.frame(*next);
    EXPECT_EQ(events->calls.size(), i + 1);
  }
  EXPECT_FALSE(animator->nextEventIn().has_value());  // the idle loop has no events
}

// The runtime asks an idle loop nothing; entering the throw, or resuming it where an event
// paused it, must bring its events back into the runtime's jumps.
TEST_F(AnimatorTest, TheRuntimeJumpsToTheThrowsEventsAfterTheIdleLoopAndAfterAPause) {
  animator->states[0].clip.events[1].operation = "PauseHere";
  cup.add<Pauser>().animator = animator;
  runtime.frame();
  EXPECT_FALSE(runtime.nextEventIn().has_value());
  EXPECT_FALSE(runtime.busy());
  animator->setBool("CupPlay", true);
  ASSERT_TRUE(runtime.nextEventIn().has_value());
  EXPECT_NEAR(*runtime.nextEventIn(), 0.1, kTolerance);
  runtime.frame(*runtime.nextEventIn());
  runtime.frame(1.0);  // past the end, but the event at 0.45 s pauses the throw there
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(runtime.nextEventIn().has_value());
  animator->setEnabled(true);
  ASSERT_TRUE(runtime.nextEventIn().has_value());
  EXPECT_NEAR(*runtime.nextEventIn(), 0.15, 1.0 / 120);
  runtime.frame(*runtime.nextEventIn());
  EXPECT_EQ(events->names().back(), "GetAnimatiorOff_AndThroudDices");
  EXPECT_FALSE(runtime.nextEventIn().has_value());
}

TEST_F(AnimatorTest, DisablingOrDeactivatingPausesAndEnablingResumes) {
  animator->setBool("CupPlay", true);
  frames(3);
  animator->setEnabled(false);
  frames(30);
  EXPECT_TRUE(events->calls.empty());
  EXPECT_FALSE(runtime.busy());  // a paused animator keeps nobody waiting
  animator->setEnabled(true);
  cup.setActive(false);
  frames(30);
  cup.setActive(true);
  EXPECT_NEAR(animator->clipTime(), frameTime(3), kTolerance);
  frames(3);
  EXPECT_EQ(events->names(), (std::vector<std::string>{"DiceRollEffectSound"}));
}

TEST_F(AnimatorTest, AFlagSetWhilePausedTakesEffectOnEnable) {
  animator->setEnabled(false);
  animator->setBool("CupPlay", true);
  EXPECT_EQ(animator->playing()->name, "Idle");
  animator->setEnabled(true);
  EXPECT_EQ(animator->playing()->name, "CupThrow");
  EXPECT_TRUE(animator->busy());
}

TEST_F(AnimatorTest, AnEventAtTimeZeroFiresOnEntering) {
  animator->states[0].clip.events.push_back({0.0, "Beat"});
  animator->setBool("CupPlay", true);
  EXPECT_EQ(events->names(), (std::vector<std::string>{"Beat"}));
}

TEST_F(AnimatorTest, EveryComponentWithTheOperationReceivesItAndAMissingOneIsLogged) {
  auto& second = cup.add<EventLog>();
  animator->states[0].clip.events = {{0.1, "Beat"}, {0.2, "Vanish"}};
  animator->setBool("CupPlay", true);
  frames(15);
  EXPECT_EQ(events->names(), (std::vector<std::string>{"Beat"}));
  EXPECT_EQ(second.names(), (std::vector<std::string>{"Beat"}));
  const auto& lines = runtime.log().lines();
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(), "FarkleDustBinController has no operation Vanish"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "FarkleDustBinController has no operation Beat"),
            0);
}

// Leaves for the menu at once, as a game-over animation could.
class SceneLeaver : public Component {
 public:
  std::string_view typeName() const override { return "SceneLeaver"; }
  void describe(Members& members) override {
    members.operation("LeaveNow", [this] { runtime().loadSceneNow("MainMenu"); });
  }
};

TEST(AnimatorScene, AnEventMayUnloadTheSceneItPlaysIn) {
  Runtime runtime;
  runtime.registerScene("MainMenu", [](Runtime& r) { r.createObject("Menu"); });
  runtime.registerScene("GAMEPLAY", [](Runtime& r) {
    SceneObject& dialog = r.createObject("GameOverDialoge");
    auto& animator = dialog.add<Animator>();
    animator.states = {{"", {"Close", 0.2, false, {{0.1, "LeaveNow"}, {0.2, "LeaveNow"}}, {}}}};
    dialog.add<SceneLeaver>();
  });
  runtime.loadSceneNow("GAMEPLAY");
  runtime.frame(1.0);
  EXPECT_EQ(runtime.sceneName(), "MainMenu");
  EXPECT_EQ(runtime.find("GameOverDialoge"), nullptr);
}

// --- Looping --------------------------------------------------------------------------------

// A round marker: a half-second pulse that scales the marker and beats at its middle.
class PulseTest : public ::testing::Test {
 protected:
  PulseTest() {
    marker.setActive(false);
    animator = &marker.add<Animator>();
    AnimationClip pulse{"Pulse", 0.5, true, {{0.25, "Beat"}}, {}};
    pulse.pose = [](SceneObject& object, double time) {
      float s = 1.0f + static_cast<float>(time);
      object.setLocalScale({s, s, 1.0f});
    };
    animator->states = {{"", pulse}};
    events = &marker.add<EventLog>();
    marker.setActive(true);
  }

  Runtime runtime;
  SceneObject& marker = runtime.createObject("RoundMarker");
  Animator* animator = nullptr;
  EventLog* events = nullptr;
};

TEST_F(PulseTest, PosesEachFrameAndBeatsOnEveryLoopWithoutBeingBusy) {
  for (int i = 0; i < 15; ++i) runtime.frame();
  EXPECT_NEAR(marker.localScale().x, 1.25f, 1e-5);
  EXPECT_FALSE(animator->busy());
  EXPECT_FALSE(runtime.busy());
  for (int i = 15; i < 90; ++i) runtime.frame();  // 1.5 s: three loops
  EXPECT_EQ(events->calls.size(), 3u);
  EXPECT_NEAR(animator->clipTime(), 0.0, kTolerance);
  EXPECT_NEAR(marker.localScale().x, 1.0f, 1e-5);
}

TEST_F(PulseTest, ALongStepBeatsOncePerLoopPassed) {
  runtime.frame(10.1);  // twenty loops, then 0.1 s into the next
  EXPECT_EQ(events->calls.size(), 20u);
  EXPECT_NEAR(animator->clipTime(), 0.1, 1e-6);
  auto next = animator->nextEventIn();
  ASSERT_TRUE(next.has_value());
  EXPECT_NEAR(*next, 0.15, 1e-6);
}

// --- Poses held back -----------------------------------------------------------------------

// Two markers pulse side by side, one posed at once and one whose pose waits for a reader; a
// nudger that updates before them scales both in some frames, as another mover would.
class HeldPoseTest : public ::testing::Test {
 protected:
  struct Nudger : Component {
    std::string_view typeName() const override { return "Nudger"; }
    void update() override {
      if (++frame % 3 != 0) return;
      for (SceneObject* object : objects) object->setLocalScale({0.5f, 0.5f, 1.0f});
    }
    std::vector<SceneObject*> objects;
    int frame = 0;
  };

  HeldPoseTest() {
    nudger = &runtime.createObject("Nudger").add<Nudger>();
    for (bool waits : {false, true}) {
      SceneObject& marker = runtime.createObject(waits ? "Held" : "AtOnce");
      marker.setActive(false);
      AnimationClip pulse{"Pulse", 0.3, true, {}, {}};
      int* count = waits ? &heldPoses : &atOncePoses;
      pulse.pose = [count](SceneObject& object, double time) {
        ++*count;
        float s = 1.0f + static_cast<float>(std::sin(time * 7.0));
        object.setLocalPosition({s, 0.0f, 0.0f});
        object.setLocalRotation({0.0f, 0.0f, s});
        object.setLocalScale({s, s, 1.0f});
      };
      pulse.posesOnlyItsObject = waits;
      marker.add<Animator>().states = {{"", pulse}};
      marker.setActive(true);
      (waits ? held : atOnce) = &marker;
    }
  }

  // Each way of reading the transform, for a frame where it is the first to read.
  using Reader = float (*)(const SceneObject&);
  static constexpr Reader kReaders[] = {
      [](const SceneObject& o) { return o.localScale().x; },
      [](const SceneObject& o) { return o.lossyScale().y; },
      [](const SceneObject& o) { return o.localRotation().z; },
      [](const SceneObject& o) { return o.rotation().z; },
      [](const SceneObject& o) { return o.position().x; },
      [](const SceneObject& o) { return o.localPosition().x; },
  };

  void expectTheSame(const char* when, std::size_t firstReader = 0) {
    for (std::size_t i = 0; i < std::size(kReaders); ++i) {
      Reader read = kReaders[(firstReader + i) % std::size(kReaders)];
      EXPECT_EQ(read(*held), read(*atOnce)) << when << ", reader " << i;
    }
  }

  Runtime runtime;
  Nudger* nudger = nullptr;
  SceneObject* atOnce = nullptr;
  SceneObject* held = nullptr;
  int atOncePoses = 0;
  int heldPoses = 0;
};

TEST_F(HeldPoseTest, AReaderSeesWhatPosingAtOnceGaveAndUnreadFramesPoseNothing) {
  for (int i = 0; i < 40; ++i) runtime.frame();
  EXPECT_EQ(heldPoses, 0);
  EXPECT_GT(atOncePoses, 40);
  expectTheSame("after frames nobody read");
  EXPECT_EQ(heldPoses, 1);
  const double steps[] = {Clock::kFrameSeconds, 0.25, 1.0, 7.3, Clock::kFrameSeconds, 0.1};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    runtime.frame(steps[i]);
    expectTheSame("after a step", i);
  }
}

TEST_F(HeldPoseTest, AnotherMoverAndAPauseSeeThePoseInItsPlace) {
  nudger->objects = {atOnce, held};
  for (int i = 0; i < 10; ++i) {
    runtime.frame();
    expectTheSame("with the nudger");
  }
  for (SceneObject* marker : {atOnce, held}) marker->get<Animator>()->setEnabled(false);
  nudger->objects.clear();
  runtime.frame();
  expectTheSame("paused");
  for (SceneObject* marker : {atOnce, held}) marker->setLocalPosition({1.0f, 2.0f, 0.0f});
  expectTheSame("moved while paused");
}

// A spin that turns the object and a pulse that scales it: leaving the spin for the pulse keeps
// the spin's last turn, held back or not.
TEST(HeldPoses, AnotherClipsPoseIsWrittenBeforeTheNextClipHoldsItsOwn) {
  Runtime runtime;
  std::vector<SceneObject*> objects;
  for (bool waits : {false, true}) {
    SceneObject& object = runtime.createObject(waits ? "Held" : "AtOnce");
    object.setActive(false);
    AnimationClip spin{"Spin", 0.4, true, {}, {}};
    spin.pose = [](SceneObject& o, double time) {
      o.setLocalRotation({0.0f, 0.0f, static_cast<float>(time * 90.0)});
    };
    AnimationClip pulse{"Pulse", 0.3, true, {}, {}};
    pulse.pose = [](SceneObject& o, double time) {
      const float s = 1.0f + static_cast<float>(time);
      o.setLocalScale({s, s, 1.0f});
    };
    spin.posesOnlyItsObject = pulse.posesOnlyItsObject = waits;
    auto& animator = object.add<Animator>();
    animator.states = {{"Spin", spin}, {"", pulse}};
    animator.setBool("Spin", true);
    object.setActive(true);
    objects.push_back(&object);
  }
  for (int i = 0; i < 7; ++i) runtime.frame();
  for (SceneObject* object : objects) object->get<Animator>()->setBool("Spin", false);
  for (int i = 0; i < 5; ++i) runtime.frame();
  EXPECT_GT(objects[1]->localRotation().z, 0.0f);
  EXPECT_EQ(objects[1]->localRotation().z, objects[0]->localRotation().z);
  EXPECT_EQ(objects[1]->localScale().x, objects[0]->localScale().x);
}

}  // namespace
}  // namespace engine
