/*
 * Checks script addresses in two stages. The first tests give texts to parseAddress and look at
 * the parts it returns, with no scene involved. The rest load the "Table" scene through a fixture,
 * hand addresses to resolveObject and compare the name of the object found or the reason for
 * stopping. Those tests hide, destroy or replace objects between lookups, so the order of their
 * statements matters.
 */
#include "app/script/address.h"

#include <gtest/gtest.h>

#include "app/script/address_resolver.h"
#include "engine/members.h"
#include "script_fixture.h"

namespace script {
namespace {

struct Parsed {
  const char* text;
  const char* head;
  std::optional<std::string> field;
  std::optional<std::size_t> index;
  std::vector<std::size_t> children;
  const char* valueType;  // empty: no value field
};

TEST(AddressTest, ParsesEveryForm) {
  // A colon splits off a value field when a type and a dotted field follow it, and otherwise stays
  // in the head. LoadScene:MainMenu is thus one head, while
  // DialogeOpenFun:SettingDB:Button.interactable splits at its last colon. Quotes stay in the head
  // too.
  const Parsed cases[] = {
      {"GameManager", "GameManager", {}, {}, {}, ""},
      {"\"Main Camera\"", "\"Main Camera\"", {}, {}, {}, ""},
      {"GameManager.CollectScoreBtn", "GameManager", "CollectScoreBtn", {}, {}, ""},
      {"GameManager.RollDicesArr[2]", "GameManager", "RollDicesArr", 2, {}, ""},
      {"GameManager.P1_ShowRoundFieldTextDataArryObj[0]/0",
       "GameManager",
       "P1_ShowRoundFieldTextDataArryObj",
       0,
       {0},
       ""},
      {"Board/2/10", "Board", {}, {}, {2, 10}, ""},
      {"LoadScene:MainMenu", "LoadScene:MainMenu", {}, {}, {}, ""},
      {"SelectBet_Fun:1/0", "SelectBet_Fun:1", {}, {}, {0}, ""},
      {"GameManager.RollDicesArr[2]:RollDiceController.DiceNumber",
       "GameManager",
       "RollDicesArr",
       2,
       {},
       "RollDiceController"},
      {"DialogeOpenFun:SettingDB:Button.interactable",
       "DialogeOpenFun:SettingDB",
       {},
       {},
       {},
       "Button"},
  };
  for (const Parsed& expected : cases) {
    Result<Address> address = parseAddress(expected.text);
    // Stops the test at a text that does not parse, since the checks below read the address out of
    // the result.
    ASSERT_TRUE(address.ok()) << expected.text << ": " << address.reason();
    const Address& a = address.value();
    EXPECT_EQ(a.head, expected.head) << expected.text;
    EXPECT_EQ(a.field, expected.field) << expected.text;
    EXPECT_EQ(a.index, expected.index) << expected.text;
    EXPECT_EQ(a.children, expected.children) << expected.text;
    EXPECT_EQ(a.valueField ? a.valueField->type : "", expected.valueType) << expected.text;
  }
  Result<Address> valued = parseAddress("X:Table.rows[3]");
  ASSERT_TRUE(valued.ok());
  EXPECT_EQ(valued.value().valueField->field, "rows");
  EXPECT_EQ(valued.value().valueField->index, 3u);
}

TEST(AddressTest, RefusesMalformedAddresses) {
  // A field is needed before an index, an index must be a closed number, and nothing may follow
  // child numbers but a value field.
  for (const char* text : {"", ".field", "Type.", "Type[1]", "Type.f[", "Type.f[x]", "Type.f[1",
                           "Type/", "Type/a", "Type.f.g", "Type/1.f"}) {
    EXPECT_FALSE(parseAddress(text).ok()) << text;
  }
}

class AddressLookupTest : public script_test::ScriptFixture {
 protected:
  AddressLookupTest() {
    AppController::describe(appState);
    runtime.loadSceneNow("Table");
  }

  // Folds both outcomes into one string, so a test can compare a found name or a refusal with the
  // same check.
  std::string nameAt(std::string_view address) {
    Result<engine::SceneObject*> object = resolveObject({runtime, appState}, address);
    return object.ok() ? object.value()->name() : "stop: " + object.reason();
  }

  engine::Members appState;
};

TEST_F(AddressLookupTest, NamesPreferTheActiveObject) {
  EXPECT_EQ(nameAt("Twin/0"), "Inner");  // the second Twin, the active one
  EXPECT_EQ(nameAt("Bump"), "Bump:2");   // Bump:1 sits in a hidden panel
  runtime.find("Bump:2")->setActive(false);
  EXPECT_EQ(nameAt("Bump"), "Bump:1");  // none active: the first in scene order
  // The dot could also divide a class from a field, but an object carrying the whole text as its
  // name is found.
  EXPECT_EQ(nameAt("Score.Panel"), "Score.Panel");
  EXPECT_EQ(nameAt("\"Main Camera\""), "stop: no object or component named \"Main Camera\"");
  EXPECT_EQ(nameAt("Main Camera"), "Main Camera");
}

TEST_F(AddressLookupTest, ClassesPreferTheActiveObjectAndReachPersistentOnes) {
  EXPECT_EQ(nameAt("RollDiceController"), "Die0");
  runtime.find("Die0")->setActive(false);
  // Die1 is inactive from the start, so the search passes over it to Die2.
  EXPECT_EQ(nameAt("RollDiceController"), "Die2");
  runtime.find("Die2")->setActive(false);
  EXPECT_EQ(nameAt("RollDiceController"), "Die0");
  runtime.loadSceneNow("Other");
  EXPECT_EQ(nameAt("Keeper"), "Keeper");
  EXPECT_EQ(nameAt("TableController"), "stop: no object or component named TableController");
}

TEST_F(AddressLookupTest, AReferenceIntoAnUnloadedSceneReadsAsNone) {
  auto* table = runtime.find("Manager")->get<script_test::TableController>();
  table->lost = engine::WeakRef<engine::SceneObject>(runtime.find("Die0"));
  EXPECT_EQ(nameAt("TableController.lost"), "Die0");
  // Die0 goes while Table stays loaded, and a whole frame runs before the reference is read again.
  runtime.destroy(*runtime.find("Die0"));
  runtime.frame();
  EXPECT_EQ(nameAt("TableController.lost"), "stop: TableController.lost is none");
}

}  // namespace
}  // namespace script
