/*
 * Checks the tree of scene objects: its links, the moments its components receive as objects are
 * switched, created and destroyed, and the way positions, scales and rotations pass from parent to
 * child. Probes log their moments in a Journal, and the expected lists fix the order as well as
 * the content. Switching takes effect within the call, whereas starts, updates and destruction
 * need runtime.frame().
 */
#include "engine/scene_object.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "probe.h"

namespace engine {
namespace {

using test_support::Journal;
using test_support::Probe;
using test_support::withoutUpdates;

class SceneObjectTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the runtime, whose end still sends the probes their moments
  Runtime runtime;
};

// --- Hierarchy ----------------------------------------------------------------------------

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndKnowTheirRoot) {
  SceneObject& board = runtime.createObject("Board");
  SceneObject& row = board.addChild("Row");
  SceneObject& slot0 = row.addChild("Slot0");
  SceneObject& slot1 = row.addChild("Slot1");

  EXPECT_EQ(row.childCount(), 2u);
  EXPECT_EQ(row.child(0), &slot0);
  EXPECT_EQ(row.child(1), &slot1);
  // An index past the end gives null, so a caller can probe for a child without asking for the
  // count.
  EXPECT_EQ(row.child(2), nullptr);
  EXPECT_EQ(row.findChild("Slot1"), &slot1);
  EXPECT_EQ(board.findChild("Slot1"), nullptr) << "only direct children are searched";
  EXPECT_EQ(slot1.parent(), &row);
  EXPECT_EQ(&slot1.root(), &board);
}

TEST_F(SceneObjectTest, AnInactiveParentHidesItsActiveChildren) {
  SceneObject& dialog = runtime.createObject("Dialog");
  SceneObject& label = dialog.addChild("Label");
  dialog.setActive(false);
  // An object's own flag and its state in the hierarchy are separate. The label's flag is never
  // touched, which is why it shows again as soon as the dialog does.
  EXPECT_TRUE(label.activeSelf());
  EXPECT_FALSE(label.activeInHierarchy());
  dialog.setActive(true);
  EXPECT_TRUE(label.activeInHierarchy());
}

// --- Moments ------------------------------------------------------------------------------

TEST_F(SceneObjectTest, MomentsOfALifeComeInOrder) {
  SceneObject& die = runtime.createObject("Die");
  die.add<Probe>("die", journal);
  // The object is active and no scene is being built, so add itself sends these two; no frame has
  // run yet.
  EXPECT_EQ(journal, (Journal{"die.awake", "die.onEnable"}));

  runtime.frame();
  runtime.frame();
  EXPECT_EQ(journal,
            (Journal{"die.awake", "die.onEnable", "die.start", "die.update", "die.update"}));

  journal.clear();
  die.setActive(false);
  runtime.frame();
  die.setActive(true);
  runtime.frame();
  // The frame run while the die was inactive adds no entry: the single update comes from the frame
  // after it was switched on again.
  EXPECT_EQ(journal, (Journal{"die.onDisable", "die.onEnable", "die.update"}))
      << "awake and start come once in a life";

  journal.clear();
  runtime.destroy(die);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  runtime.frame();
  EXPECT_EQ(journal, (Journal{"die.update", "die.onDisable", "die.onDestroy"}));
}

TEST_F(SceneObjectTest, AnObjectCreatedInactiveWakesWhenFirstActivated) {
  SceneObject& dialog = runtime.createObject("Dialog");
  // Done before the child is added. On an active dialog the probe would wake inside add, and the
  // empty journal below would not hold.
  dialog.setActive(false);
  dialog.addChild("Panel").add<Probe>("panel", journal);
  runtime.frame();
  EXPECT_TRUE(journal.empty());

  dialog.setActive(true);
  runtime.frame();
  EXPECT_EQ(journal, (Journal{"panel.awake", "panel.onEnable", "panel.start", "panel.update"}));
}

TEST_F(SceneObjectTest, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
  SceneObject& cup = runtime.createObject("Cup");
  // The cup is inactive while the probe is added and disabled, so the probe's first chance to wake
  // finds it already disabled.
  cup.setActive(false);
  Probe& probe = cup.add<Probe>("cup", journal);
  probe.setEnabled(false);
  cup.setActive(true);
  runtime.frame();
  // Waking depends on the object being active, not on the component being enabled; onEnable, start
  // and update wait for both.
  EXPECT_EQ(journal, (Journal{"cup.awake"}));

  probe.setEnabled(true);
  runtime.frame();
  probe.setEnabled(false);
  EXPECT_EQ(journal,
            (Journal{"cup.awake", "cup.onEnable", "cup.start", "cup.update", "cup.onDisable"}));
}

// A moment that switches other objects on must not make the engine send them a second onEnable
// when its own walk reaches them (handlers added twice would run twice).
TEST_F(SceneObjectTest, AnObjectActivatedFromAnAwakeIsEnabledOnce) {
  SceneObject& menu = runtime.createObject("Menu");
  menu.setActive(false);
  Probe& controller = menu.add<Probe>("controller", journal);
  SceneObject& panel = menu.addChild("Panel");
  panel.setActive(false);
  panel.add<Probe>("panel", journal);
  controller.react = [&](std::string_view moment) {
    // Runs in the middle of the menu's own activation. The panel is enabled right here, and when
    // the walk from the menu comes to it afterwards, it must find that already done.
    if (moment == "awake") panel.setActive(true);
  };

  menu.setActive(true);
  EXPECT_EQ(journal,
            (Journal{"controller.awake", "panel.awake", "panel.onEnable", "controller.onEnable"}));
}

TEST_F(SceneObjectTest, AnObjectDeactivatedByItsOwnAwakeIsNotEnabled) {
  SceneObject& banner = runtime.createObject("Banner");
  banner.setActive(false);
  Probe& probe = banner.add<Probe>("banner", journal);
  probe.react = [&](std::string_view moment) {
    // The object's state has to be looked at again after awake returns. As onEnable was never
    // sent, no onDisable is due either, and the frame below brings no start.
    if (moment == "awake") banner.setActive(false);
  };
  banner.setActive(true);
  runtime.frame();
  EXPECT_EQ(journal, (Journal{"banner.awake"}));
}

TEST_F(SceneObjectTest, DestroyingAParentEndsItsChildrenToo) {
  SceneObject& row = runtime.createObject("Row");
  row.add<Probe>("row", journal);
  SceneObject& slot = row.addChild("Slot");
  slot.add<Probe>("slot", journal);
  WeakRef<SceneObject> slotRef(&slot);
  runtime.frame();
  journal.clear();

  runtime.destroy(row);
  runtime.frame();
  // The whole branch is disabled before any of it is destroyed, parent first in both passes. An
  // onDestroy can therefore count on the rest of the branch having been disabled.
  EXPECT_EQ(withoutUpdates(journal),
            (Journal{"row.onDisable", "slot.onDisable", "row.onDestroy", "slot.onDestroy"}));
  EXPECT_EQ(slotRef.get(), nullptr);
  EXPECT_TRUE(runtime.roots().empty());
}

TEST_F(SceneObjectTest, DestroyingAChildLeavesItsSiblingsInOrder) {
  SceneObject& row = runtime.createObject("Row");
  row.addChild("A");
  SceneObject& b = row.addChild("B");
  row.addChild("C");
  // Asks for the middle child, so that both its neighbours are put to the test: C has to move from
  // index 2 to index 1.
  runtime.destroy(b);
  runtime.frame();
  ASSERT_EQ(row.childCount(), 2u);
  EXPECT_EQ(row.child(0)->name(), "A");
  EXPECT_EQ(row.child(1)->name(), "C");
}

// --- Transforms ---------------------------------------------------------------------------

struct TransformCase {
  const char* name;
  Vec3 parentPosition;
  Vec3 parentScale;
  // Turn about the z axis, counter-clockwise for positive values: 90 takes (1, 0, 0) to (0, 1, 0).
  float parentDegrees;
  Vec3 local;
  Vec3 world;
  friend void PrintTo(const TransformCase& c, std::ostream* out) { *out << c.name; }
};

class WorldPosition : public ::testing::TestWithParam<TransformCase> {
 protected:
  Runtime runtime;
};

void expectNear(Vec3 actual, Vec3 expected) {
  // A quarter turn goes through sines and cosines in floating point, so results such as 0 come out
  // only nearly exact.
  constexpr float kTolerance = 1e-4f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST_P(WorldPosition, ComposesTheParentAndInvertsBack) {
  const TransformCase& c = GetParam();
  SceneObject& parent = runtime.createObject("Parent");
  parent.setLocalPosition(c.parentPosition);
  parent.setLocalScale(c.parentScale);
  parent.setLocalRotation({0.0f, 0.0f, c.parentDegrees});
  SceneObject& child = parent.addChild("Child");

  child.setLocalPosition(c.local);
  expectNear(child.position(), c.world);

  // Clears the answer first; otherwise the check below would pass even if setPosition did nothing.
  child.setLocalPosition({});
  child.setPosition(c.world);
  expectNear(child.localPosition(), c.local);
}

// The last row fixes the order of the steps: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2,
// 0), then moved by (1, 1, 0) to (1, 3, 0). Moving before scaling would give another result.
const TransformCase kTransforms[] = {
    {"Moved", {10, 5, 0}, {1, 1, 1}, 0, {1, 2, 3}, {11, 7, 3}},
    {"Scaled", {0, 0, 0}, {2, 3, 1}, 0, {1, 1, 1}, {2, 3, 1}},
    {"MovedAndScaled", {10, 0, 0}, {2, 2, 2}, 0, {2, -1, 0}, {14, -2, 0}},
    {"Turned", {0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}},
    {"MovedScaledTurned", {1, 1, 0}, {2, 2, 1}, 90, {1, 0, 0}, {1, 3, 0}},
};
INSTANTIATE_TEST_SUITE_P(Parents, WorldPosition, ::testing::ValuesIn(kTransforms),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SceneObjectTest, WorldScaleAndRotationAccumulateDownTheHierarchy) {
  SceneObject& table = runtime.createObject("Table");
  table.setLocalScale({2, 2, 1});
  table.setLocalRotation({0, 0, 30});
  // The variable holds the grandchild Face; the Die between keeps its default transform and so
  // adds nothing to the sums below.
  SceneObject& die = table.addChild("Die").addChild("Face");
  die.setLocalScale({0.5f, 3, 1});
  die.setLocalRotation({0, 0, 15});
  // Scales multiply axis by axis: 2 * 0.5 = 1, 2 * 3 = 6 and 1 * 1 = 1. Rotations about z add up:
  // 30 + 15 = 45.
  expectNear(die.lossyScale(), {1, 6, 1});
  expectNear(die.rotation(), {0, 0, 45});
  die.setRotation({0, 0, 0});
  // Setting a world rotation solves for the local one: the table gives 30, so the face needs -30
  // to end at 0.
  expectNear(die.localRotation(), {0, 0, -30});
}

}  // namespace
}  // namespace engine
