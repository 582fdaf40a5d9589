// Every input a player makes reaches the input recorder once, before it acts, whichever way it
// came: the pointer, the keyboard or a tool. What the game does to its own widgets, and a slide
// or a text that changes nothing, is no input.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/input/ui_input.h"
#include "engine/small_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

class SwitchedTextEntry : public TextEntry {
 public:
  void start() override {}
  void stop() override {}
};

// Writes down each input as "kind target value", and notes whether the widget had already
// changed when it heard of it.
class HeardInputs final : public InputRecorder {
 public:
  explicit HeardInputs(const Slider& slider) : slider_(slider) {}
  void sceneLoading(std::string_view) override {}
  void inputArrives(InputKind kind, const SceneObject* target, std::string value) override {
    heard.push_back(fmt::format("{} {} {}", static_cast<int>(kind),
                                target != nullptr ? target->name() : "-", value));
    sliderWhenHeard.push_back(slider_.value());
  }
  void frameRan(double) override {}

  std::vector<std::string> heard;
  std::vector<float> sliderWhenHeard;

 private:
  const Slider& slider_;
};

class Counted : public Component {
 public:
  std::string_view typeName() const override { return "Counted"; }
  void onPointerUp() override { ++releases; }
  int releases = 0;
};

struct Table : fixtures::SmallScreen {
  SwitchedTextEntry entry;
  UiInput input{runtime, entry};
  Button& button = uiObject(canvas, "Bank", {20, 20}, {0, -80}).add<Button>();
  Slider& slider = uiObject(canvas, "Volume", {80, 10}, {0, 60}).add<Slider>();
  TextInput& field = uiObject(canvas, "Name", {50, 20}).add<TextInput>();
  SceneObject& cup = runtime.createObject("Cup");
  Counted& cupReleases = cup.add<Counted>();
  HeardInputs recorder{slider};

  Table() {
    cup.setPosition({0, -1.5f, 0});
    cup.add<Collider2D>();
    runtime.recordInputsWith(&recorder);
    runtime.frame();
  }
  void click(ScreenPoint at) {
    input.pointer().down(at);
    input.pointer().up(at);
  }
};

TEST(InputStep, TellsTheRecorderOfEveryInputOnceBeforeItActs) {
  Table table;
  table.click({100, 360});  // the button
  table.click({100, 260});  // the cup
  table.input.pointer().down({20, 80});
  table.input.pointer().move({60, 80});  // the slider, dragged to a quarter
  table.input.pointer().up({60, 80});
  table.click({100, 200});  // into the field
  table.input.keyboard().text("Al");
  table.input.keyboard().keyDown({Key::Backspace});
  table.runtime.input().pressBack();
  table.runtime.frame();
  table.runtime.type(table.field, "A\n");    // a tool types what the field already holds
  table.runtime.slide(table.slider, 0.25f);  // where it already stands
  table.runtime.press(table.button);

  EXPECT_EQ(table.recorder.heard,
            (std::vector<std::string>{"2 Bank ", "1 Cup ", "3 Volume 0.25", "4 Name Al", "4 Name A",
                                      "5 - ", "2 Bank "}));
  EXPECT_EQ(table.cupReleases.releases, 1);
  // The slide was heard before the slider moved.
  EXPECT_EQ(table.recorder.sliderWhenHeard.at(2), 0.0f);
}

TEST(InputStep, HearsNothingOfWhatTheGameDoesToItsOwnWidgets) {
  Table table;
  table.button.press();
  table.slider.setValue(0.5f);
  table.field.setText("Ann");
  EXPECT_TRUE(table.recorder.heard.empty());
  EXPECT_EQ(table.slider.value(), 0.5f);
  EXPECT_EQ(table.field.text(), "Ann");
}

}  // namespace
}  // namespace engine
