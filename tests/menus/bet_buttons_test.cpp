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
    button.addChild(bet_buttons::kNumber).add<engine::TextLabel>().text = "250";
    button.addChild(bet_buttons::kMarker).setActive(false);
    return button;
  }

  engine::Runtime runtime;
};

TEST_F(ChoiceButtons, TheMarkerMovesToThePressedButton) {
  engine::SceneObject& first = choice("SelectBet_Fun:1");
  engine::SceneObject& second = choice("SelectBet_Fun:2");
  engine::SceneObject* chosen = &first;
  bet_buttons::marker(first)->setActive(true);

  EXPECT_TRUE(bet_buttons::choose(chosen, &second));
  EXPECT_EQ(chosen, &second);
  EXPECT_FALSE(bet_buttons::marker(first)->activeSelf());
  EXPECT_TRUE(bet_buttons::marker(second)->activeSelf());
  EXPECT_EQ(bet_buttons::numberIn(*chosen, 0), 250);
}

// An operation called without a press (from a script or a delayed call) has no button to take.
TEST_F(ChoiceButtons, NothingChangesWithoutAPressedButton) {
  engine::SceneObject& first = choice("SelectBet_Fun:1");
  bet_buttons::marker(first)->setActive(true);
  engine::SceneObject* chosen = &first;
  EXPECT_FALSE(bet_buttons::choose(chosen, nullptr));
  EXPECT_EQ(chosen, &first);
  EXPECT_TRUE(bet_buttons::marker(first)->activeSelf());
}

TEST_F(ChoiceButtons, ALabelTheButtonLacksReadsAsZero) {
  engine::SceneObject& button = choice("SelectBet_Fun:1");
  EXPECT_EQ(bet_buttons::numberIn(button, 1), 0) << "one number only";
  EXPECT_EQ(bet_buttons::numberIn(button, 5), 0) << "no such column";
  std::vector<engine::TextLabel*> row{button.child(0)->get<engine::TextLabel>()};
  bet_buttons::showNumber(&row, 0, 1500);
  bet_buttons::showNumber(&row, 3, 99);
  bet_buttons::showNumber(nullptr, 0, 99);
  EXPECT_EQ(row[0]->text, "1500");
}

}  // namespace
