/*
 * Checks that a component's described members can be read, written, followed to scene objects and
 * called, all by name. Sheet registers its fields and one operation in describe, MembersTest fills
 * it with objects from a runtime, and the tests look the members up through the sheet. The two
 * case tables each drive one parameterised test, and every row gets a fresh fixture, so a write in
 * one row cannot show in the next. The texts both tables expect rest on Sheet's initial values.
 */
#include "engine/members.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "probe.h"

namespace engine {
namespace {

using test_support::Journal;
using test_support::Probe;

// Lost has no entry in enumNames, which gives the tests a value without a name.
enum class Mood { Calm, Angry, Lost = -1 };

// The argument only picks the overload by its type. Names stand at the index of their value, Calm
// at 0 and Angry at 1, so the two lists must keep the same order. The array is static because the
// returned span points into it.
std::span<const char* const> enumNames(Mood) {
  static constexpr const char* kNames[] = {"Calm", "Angry"};
  return kNames;
}

// A component with one field of every kind the game binds or scripts read.
class Sheet : public Component {
 public:
  std::string_view typeName() const override { return "Sheet"; }
  void describe(Members& members) override {
    // The tests look fields up by these exact strings, and one of them asserts that there are
    // thirteen, so a field added here changes that count.
    members.field("count", count)
        .field("ratio", ratio)
        .field("on", on)
        .field("label", label)
        .field("mood", mood)
        .field("spot", spot)
        .field("cup", cup)
        .field("nobody", nobody)
        .field("helper", helper)
        .field("dice", dice)
        .field("slots", slots)
        .field("scores", scores)
        .field("marks", marks)
        .operation("Reset", this, &Sheet::reset);
  }
  // Zero differs from the initial -3, so a test can tell that the operation ran.
  void reset() { count = 0; }

  int count = -3;
  // A float cannot hold 0.1 exactly, yet the text expected from it is the short "0.1".
  float ratio = 0.1f;
  bool on = true;
  // The trailing space is part of the value and must survive reading.
  std::string label = "SELECT DICE ";
  Mood mood = Mood::Angry;
  Vec3 spot{0.1f, -2.0f, 0.0f};
  SceneObject* cup = nullptr;
  SceneObject* nobody = nullptr;
  Probe* helper = nullptr;
  std::vector<SceneObject*> dice;
  // The fixture fills only the first slot; the second stays null and reads as "none".
  std::array<Probe*, 2> slots{};
  std::vector<int> scores{150, -500, 0};
  std::array<int, 3> marks{1, 2, 3};
};

class MembersTest : public ::testing::Test {
 protected:
  MembersTest() : sheet(runtime.createObject("Manager").add<Sheet>()) {
    sheet.cup = &runtime.createObject("Cup");
    sheet.helper = &runtime.createObject("Hand").add<Probe>("hand", journal);
    for (const char* name : {"Die0", "Die1"}) sheet.dice.push_back(&runtime.createObject(name));
    sheet.slots[0] = &runtime.createObject("Slot0").add<Probe>("slot0", journal);
  }

  const Field& field(std::string_view name) {
    const Field* found = sheet.members().findField(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // Members are destroyed in reverse order of declaration, so the journal has to stay above the
  // runtime.
  Journal journal;  // outlives the runtime, whose end still sends the probes their moments
  Runtime runtime;
  // Bound to a component made by the runtime, so it must be declared after it.
  Sheet& sheet;
};

// --- Reading ------------------------------------------------------------------------------

struct ReadCase {
  const char* field;
  Value::Kind kind;
  const char* text;
  // GoogleTest finds this by argument lookup and uses it to show the row when a case fails.
  friend void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.field << " -> \"" << c.text << '"';
  }
};

class FieldRead : public MembersTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FieldRead, GivesTheValueAsScriptsWriteIt) {
  const Value value = field(GetParam().field).read();
  EXPECT_EQ(value.kind, GetParam().kind);
  EXPECT_EQ(toScriptText(value), GetParam().text);
}

// clang-format off
const ReadCase kReads[] = {
    {"count", Value::Kind::Number, "-3"},
    {"ratio", Value::Kind::Number, "0.1"},
    {"on", Value::Kind::Bool, "true"},
    {"label", Value::Kind::Text, "SELECT DICE "},
    {"mood", Value::Kind::Name, "Angry"},
    {"spot", Value::Kind::List, "0.1 -2 0"},
    {"cup", Value::Kind::Name, "Cup"},
    {"nobody", Value::Kind::None, "none"},
    {"helper", Value::Kind::Name, "Hand"},
    {"dice", Value::Kind::List, "Die0 Die1"},
    {"slots", Value::Kind::List, "Slot0 none"},
    {"scores", Value::Kind::List, "150 -500 0"},
    {"marks", Value::Kind::List, "1 2 3"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Fields, FieldRead, ::testing::ValuesIn(kReads),
                         [](const auto& tested) { return std::string(tested.param.field); });

TEST_F(MembersTest, AnEnumerationValueWithoutANameReadsAsItsNumber) {
  // Minus one lies below the named values 0 and 1, so this covers the low end of the name lookup.
  sheet.mood = Mood::Lost;
  EXPECT_EQ(toScriptText(field("mood").read()), "-1");
}

TEST_F(MembersTest, AnUnknownNameFindsNothing) {
  // Only the case differs from the registered "count" and "Reset": names must match exactly.
  EXPECT_EQ(sheet.members().findField("Count"), nullptr);
  EXPECT_EQ(sheet.members().findOperation("reset"), nullptr);
  EXPECT_FALSE(sheet.callOperation("reset"));
}

// --- Writing ------------------------------------------------------------------------------

struct WriteCase {
  const char* field;
  const char* text;
  bool accepted;
  // What the field reads as afterwards: the new value, or Sheet's initial one when the text is
  // refused.
  const char* after;
  friend void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.field << " <- \"" << c.text << '"';
  }
};

class FieldWrite : public MembersTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FieldWrite, ParsesScriptTextOrLeavesTheValue) {
  const WriteCase& c = GetParam();
  const Field& f = field(c.field);
  // Ends the row here when the field has no writer, before the call below needs one.
  ASSERT_TRUE(f.write);
  // Both the answer and the value read back matter: "12x" for count must return false and still
  // leave -3, not a half-parsed 12.
  EXPECT_EQ(f.write(c.text), c.accepted);
  EXPECT_EQ(toScriptText(f.read()), c.after);
}

// clang-format off
const WriteCase kWrites[] = {
    {"count", "42",       true,  "42"},
    {"count", "-7",       true,  "-7"},
    {"count", "4.5",      false, "-3"},
    {"count", "",         false, "-3"},
    {"count", "12x",      false, "-3"},
    {"ratio", "0.3",      true,  "0.3"},
    {"ratio", "2",        true,  "2"},
    {"ratio", "fast",     false, "0.1"},
    {"on",    "false",    true,  "false"},
    {"on",    "1",        false, "true"},
    {"label", "a \"b\"",  true,  "a \"b\""},
    {"label", "",         true,  ""},
    {"mood",  "Calm",     true,  "Calm"},
    {"mood",  "Sleepy",   false, "Angry"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Fields, FieldWrite, ::testing::ValuesIn(kWrites));

TEST_F(MembersTest, ObjectsAndListsAreNotWrittenFromText) {
  for (const char* name : {"cup", "helper", "dice", "slots", "scores"}) {
    EXPECT_FALSE(field(name).write) << name;
  }
}

// --- Objects ------------------------------------------------------------------------------

TEST_F(MembersTest, ObjectFieldsGiveTheirSceneObject) {
  EXPECT_EQ(field("cup").object(), sheet.cup);
  EXPECT_EQ(field("nobody").object(), nullptr);
  EXPECT_EQ(field("helper").object(), &sheet.helper->object());
  // A number field has no object reader at all, unlike "nobody", whose reader exists and gives
  // null.
  EXPECT_FALSE(field("count").object);
}

TEST_F(MembersTest, ListFieldsGiveTheirSizeAndTheObjectOfAnElement) {
  const Field& dice = field("dice");
  ASSERT_TRUE(dice.size && dice.element);
  EXPECT_EQ(dice.size(), 2u);
  EXPECT_EQ(dice.element(1), sheet.dice[1]);
  // One past the end of two dice gives null instead of reaching outside the list.
  EXPECT_EQ(dice.element(2), nullptr);

  const Field& slots = field("slots");
  // The size counts the empty slot too.
  EXPECT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots.element(0), &sheet.slots[0]->object());
  EXPECT_EQ(slots.element(1), nullptr);

  const Field& scores = field("scores");
  ASSERT_TRUE(scores.size);
  EXPECT_EQ(scores.size(), 3u);
  EXPECT_FALSE(scores.element) << "numbers stand for no object";
}

TEST_F(MembersTest, FieldsReadTheLiveMember) {
  // Taken before the changes below, so a size of 3 shows that the field looks at the vector itself
  // and not at a copy.
  const Field& dice = field("dice");
  sheet.dice.push_back(&runtime.createObject("Die2"));
  sheet.scores[1] = 50;
  EXPECT_EQ(dice.size(), 3u);
  EXPECT_EQ(toScriptText(field("scores").read()), "150 50 0");
}

TEST_F(MembersTest, OperationsAreCalledByName) {
  EXPECT_TRUE(sheet.callOperation("Reset"));
  EXPECT_EQ(sheet.count, 0);
  EXPECT_FALSE(sheet.callOperation("count")) << "a field is no operation";
}

// A call by name leaves the fields out; they are all there once something asks for them, and
// calls go on as before.
TEST_F(MembersTest, AComponentCalledByNameFirstStillShowsEveryField) {
  // This call has to come before anything asks for the members, or the case under test never
  // arises.
  ASSERT_TRUE(sheet.callOperation("Reset"));
  EXPECT_EQ(sheet.members().fields().size(), 13u);
  EXPECT_EQ(toScriptText(field("count").read()), "0");
  // A value other than zero lets the second Reset show that it acted.
  sheet.count = 4;
  EXPECT_TRUE(sheet.callOperation("Reset"));
  EXPECT_EQ(toScriptText(field("count").read()), "0");
}

}  // namespace
}  // namespace engine
