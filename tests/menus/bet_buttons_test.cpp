#include "menus/bet_buttons.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

struct Parse {
  const char* text;
  int number;
};

// The goal and bet labels are read back the way a decimal parse reads them; what is no whole
// number reads as 0 rather than stopping the screen.
TEST(BetButtons, LabelsReadAsDecimalWholeNumbers) {
  const Parse cases[] = {
      {"3000", 3000}, {" 512 ", 512}, {"\t20\n", 20},     {"-500", -500}, {"+7", 7},
      {"", 0},        {"  ", 0},      {"12a", 0},         {"1 2", 0},     {"+-3", 0},
      {"-", 0},       {"7.5", 0},     {"99999999999", 0},
  };
  for (const Parse& parse : cases) {
    EXPECT_EQ(bet_buttons::wholeNumberIn(parse.text), parse.number) << '"' << parse.text << '"';
  }
}

class ChoiceButtons : public ::testing::Test {
 protected:
  engine::SceneObject& choice(const char* name) {
    engine::SceneObject& button = runtime.createObject(name);
    button.addChild("Number").add<engine::TextLabel>().text = "250";
    button.addChild("Marker").setActive(false);
    return button;
  }

  engine::Runtime runtime;
};

TEST_F(ChoiceButtons, TheMarkerMovesToThePressedButton) {
  engine::SceneObject& first = choice("SelectBet_Fun:1");
  engine::SceneObject& second = choice("SelectBet_Fun:2");
  engine::SceneObject* chosen = &first;
  first.child(1)->setActive(true);

  EXPECT_TRUE(bet_buttons::choose(chosen, &second, 1));
  EXPECT_EQ(chosen, &second);
  EXPECT_FALSE(first.child(1)->activeSelf());
  EXPECT_TRUE(second.child(1)->activeSelf());
  EXPECT_EQ(bet_buttons::numberOnChild(*chosen, 0), 250);
}

// An operation called without a press (from a script or a delayed call) has no button to take.
TEST_F(ChoiceButtons, NothingChangesWithoutAPressedButton) {
  engine::SceneObject& first = choice("SelectBet_Fun:1");
  first.child(1)->setActive(true);
  engine::SceneObject* chosen = &first;
  EXPECT_FALSE(bet_buttons::choose(chosen, nullptr, 1));
  EXPECT_EQ(chosen, &first);
  EXPECT_TRUE(first.child(1)->activeSelf());
}

TEST_F(ChoiceButtons, ALabelTheButtonLacksReadsAsZero) {
  engine::SceneObject& button = choice("SelectBet_Fun:1");
  EXPECT_EQ(bet_buttons::numberOnChild(button, 1), 0) << "the marker carries no label";
  EXPECT_EQ(bet_buttons::numberOnChild(button, 5), 0) << "no such child";
  std::vector<engine::TextLabel*> row{button.child(0)->get<engine::TextLabel>()};
  bet_buttons::showNumber(&row, 0, 1500);
  bet_buttons::showNumber(&row, 3, 99);
  bet_buttons::showNumber(nullptr, 0, 99);
  EXPECT_EQ(row[0]->text, "1500");
}

}  // namespace
