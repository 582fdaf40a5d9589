// Changes to the tree made inside a frame and between frames: every frame, busy() and
// nextEventIn() must see the tree as it is now, never a copy from before the change.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/runtime.h"
#include "probe.h"

namespace engine {
namespace {

using test_support::Journal;
using test_support::Probe;

// The table: A, B with its child B1, the persistent C, and Hidden, switched off before it ever
// woke. The scene "Next" holds N.
struct Table {
  Table(Runtime& r, Journal& journal)
      : a(r.createObject("A")),
        b(r.createObject("B")),
        b1(b.addChild("B1")),
        c(r.createObject("C")),
        hidden(r.createObject("Hidden")) {
    hidden.setActive(false);
    aProbe = &a.add<Probe>("a", journal);
    b.add<Probe>("b", journal);
    b1Probe = &b1.add<Probe>("b1", journal);
    c.add<Probe>("c", journal);
    hidden.add<Probe>("h", journal);
    r.keepAcrossLoads(c);
    r.registerScene("Next",
                    [&journal](Runtime& next) { next.createObject("N").add<Probe>("n", journal); });
  }

  SceneObject& a;
  SceneObject& b;
  SceneObject& b1;
  SceneObject& c;
  SceneObject& hidden;
  Probe* aProbe = nullptr;
  Probe* b1Probe = nullptr;
};

struct ChangeCase {
  const char* name;
  std::function<void(Runtime&, Table&, Journal&)> change;
  Journal frameOfTheChange;
  Journal nextFrame;
  friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }
};

class ChangeDuringAnUpdate : public ::testing::TestWithParam<ChangeCase> {
 protected:
  Journal journal;  // outlives the runtime, whose end still sends the probes their moments
  Runtime runtime;
};

// The first object's first update makes the change; the objects after it run the same frame.
TEST_P(ChangeDuringAnUpdate, ReachesTheTreeAsItIsNow) {
  const ChangeCase& c = GetParam();
  Table table(runtime, journal);
  runtime.frame();
  bool changed = false;
  table.aProbe->react = [&](std::string_view moment) {
    if (moment != "update" || changed) return;
    changed = true;
    c.change(runtime, table, journal);
  };
  journal.clear();

  runtime.frame();
  EXPECT_EQ(journal, c.frameOfTheChange);
  journal.clear();
  runtime.frame();
  EXPECT_EQ(journal, c.nextFrame);
}

const ChangeCase kChanges[] = {
    {"DestroyALaterObject",
     [](Runtime& r, Table& t, Journal&) { r.destroy(t.b); },
     {"a.update", "b.update", "b1.update", "c.update", "b.onDisable", "b1.onDisable", "b.onDestroy",
      "b1.onDestroy"},
     {"a.update", "c.update"}},
    {"DestroyALaterComponent",
     [](Runtime& r, Table& t, Journal&) { r.destroy(*t.b1Probe); },
     {"a.update", "b.update", "b1.update", "c.update", "b1.onDisable", "b1.onDestroy"},
     {"a.update", "b.update", "c.update"}},
    {"DeactivateALaterParent",
     [](Runtime&, Table& t, Journal&) { t.b.setActive(false); },
     {"a.update", "b.onDisable", "b1.onDisable", "c.update"},
     {"a.update", "c.update"}},
    {"DeactivateItsOwnObject",
     [](Runtime&, Table& t, Journal&) { t.a.setActive(false); },
     {"a.update", "a.onDisable", "b.update", "b1.update", "c.update"},
     {"b.update", "b1.update", "c.update"}},
    {"DisableALaterComponent",
     [](Runtime&, Table& t, Journal&) { t.b1Probe->setEnabled(false); },
     {"a.update", "b1.onDisable", "b.update", "c.update"},
     {"a.update", "b.update", "c.update"}},
    {"AddAComponentInTheMiddle",
     [](Runtime&, Table& t, Journal& j) { t.b.add<Probe>("added", j); },
     {"a.update", "added.awake", "added.onEnable", "b.update", "b1.update", "c.update"},
     {"added.start", "a.update", "b.update", "added.update", "b1.update", "c.update"}},
    {"CreateAnObject",
     [](Runtime& r, Table&, Journal& j) { r.createObject("D").add<Probe>("d", j); },
     {"a.update", "d.awake", "d.onEnable", "b.update", "b1.update", "c.update"},
     {"d.start", "a.update", "b.update", "b1.update", "c.update", "d.update"}},
    {"ActivateAnObjectNeverWoken",
     [](Runtime&, Table& t, Journal&) { t.hidden.setActive(true); },
     {"a.update", "h.awake", "h.onEnable", "b.update", "b1.update", "c.update"},
     {"h.start", "a.update", "b.update", "b1.update", "c.update", "h.update"}},
    {"LoadASceneAtOnce",
     [](Runtime& r, Table&, Journal&) { r.loadSceneNow("Next"); },
     {"a.update", "a.onDisable", "a.onDestroy", "b.onDisable", "b1.onDisable", "b.onDestroy",
      "b1.onDestroy", "n.awake", "n.onEnable", "c.update"},
     {"n.start", "c.update", "n.update"}},
};
INSTANTIATE_TEST_SUITE_P(Changes, ChangeDuringAnUpdate, ::testing::ValuesIn(kChanges),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A start that adds a component: the new one is awake at once and starts in the next frame.
TEST(ChangeDuringAStart, AComponentAddedByAStartStartsInTheNextFrame) {
  Journal journal;
  Runtime runtime;
  SceneObject& cup = runtime.createObject("Cup");
  cup.add<Probe>("cup", journal).react = [&](std::string_view moment) {
    if (moment == "start") cup.add<Probe>("lid", journal);
  };
  runtime.frame();
  runtime.frame();
  EXPECT_EQ(journal, (Journal{"cup.awake", "cup.onEnable", "cup.start", "lid.awake", "lid.onEnable",
                              "cup.update", "lid.start", "cup.update", "lid.update"}));
}

// Objects switched on for the first time wake in the order they were switched on, but start and
// update in the order of the tree, as a scene that woke all at once would.
TEST(ChangeBetweenFrames, ObjectsSwitchedOnLateStartInTheTreesOrder) {
  Journal journal;
  Runtime runtime;
  SceneObject& early = runtime.createObject("Early");
  SceneObject& underEarly = early.addChild("UnderEarly");
  SceneObject& middle = runtime.createObject("Middle");
  SceneObject& underMiddle = middle.addChild("UnderMiddle");
  SceneObject& last = runtime.createObject("Last");
  early.add<Probe>("early", journal);
  for (SceneObject* late : {&underEarly, &middle, &last}) late->setActive(false);
  underEarly.add<Probe>("underEarly", journal);
  middle.add<Probe>("middle", journal);
  underMiddle.add<Probe>("underMiddle", journal);
  last.add<Probe>("last", journal);
  runtime.frame();
  journal.clear();

  for (SceneObject* late : {&last, &underEarly, &middle}) late->setActive(true);
  runtime.frame();
  EXPECT_EQ(journal,
            (Journal{"last.awake", "last.onEnable", "underEarly.awake", "underEarly.onEnable",
                     "middle.awake", "middle.onEnable", "underMiddle.awake", "underMiddle.onEnable",
                     "underEarly.start", "middle.start", "underMiddle.start", "last.start",
                     "early.update", "underEarly.update", "middle.update", "underMiddle.update",
                     "last.update"}));
}

// Something still to finish, due half a second from now.
class Pending : public Component {
 public:
  std::string_view typeName() const override { return "Pending"; }
  bool busy() const override { return true; }
  std::optional<double> nextEventIn() const override { return kDue; }
  static constexpr double kDue = 0.5;
};

// Whole frames from now in which the pending component's event falls.
constexpr double kPendingFrames = 30 * Clock::kFrameSeconds;

// Between frames, busy() and nextEventIn() answer for the tree as it is at the call.
TEST(ChangeBetweenFrames, BusyAndTheNextEventFollowEveryChange) {
  Runtime runtime;
  SceneObject& dialog = runtime.createObject("Dialog");
  SceneObject& panel = dialog.addChild("Panel");
  runtime.frame();
  EXPECT_FALSE(runtime.busy());
  EXPECT_FALSE(runtime.nextEventIn().has_value());

  Pending& pending = panel.add<Pending>();
  EXPECT_TRUE(runtime.busy()) << "a new component's first frame is still to come";
  EXPECT_NEAR(*runtime.nextEventIn(), Clock::kFrameSeconds, 1e-9);
  runtime.frame();
  EXPECT_TRUE(runtime.busy());
  EXPECT_NEAR(*runtime.nextEventIn(), kPendingFrames, 1e-9);

  pending.setEnabled(false);
  EXPECT_FALSE(runtime.busy()) << "disabled";
  EXPECT_FALSE(runtime.nextEventIn().has_value());
  pending.setEnabled(true);
  EXPECT_TRUE(runtime.busy()) << "enabled again";

  dialog.setActive(false);
  EXPECT_FALSE(runtime.busy()) << "its parent switched off";
  EXPECT_FALSE(runtime.nextEventIn().has_value());
  dialog.setActive(true);
  EXPECT_NEAR(*runtime.nextEventIn(), kPendingFrames, 1e-9) << "its parent switched on again";

  runtime.destroy(panel);
  runtime.frame();
  EXPECT_FALSE(runtime.busy()) << "destroyed";
  EXPECT_FALSE(runtime.nextEventIn().has_value());
}

}  // namespace
}  // namespace engine
