/*
 * Drives DesktopInput with made-up key, text and mouse events and checks what reaches the scene:
 * the back key, the match's throw, dice and bank keys, Tab focus, text fields and sliders. Each
 * test builds a small screen with the widgets it needs, sends events straight to the input and
 * reads counters, recorded changes or the input's focus. Most effects are checked right after the
 * event; the back key needs a runtime frame to be seen, and a hidden field needs afterFrame. Form
 * serves screens of plain widgets, while Table adds the KeyboardPlay component through which a
 * match names its targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/sdl/desktop_input.h"
#include "backend/sdl_events.h"
#include "engine/collider.h"
#include "engine/input/keyboard_play.h"
#include "engine/small_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace desktop {
namespace {

using engine::fixtures::SmallScreen;
using events::clickAt;
using events::press;

// Stands for one of the match's components on an object the keys reach: counts the releases
// it gets.
class NamedReceiver : public engine::Component {
 public:
  // Keeps only a view of the name, so the characters must outlive the component; the tests pass
  // string literals.
  explicit NamedReceiver(std::string_view name) : name_(name) {}
  std::string_view typeName() const override { return name_; }
  void onPointerUp() override { ++releases; }
  int releases = 0;

 private:
  std::string_view name_;
};

// Writes down whether the back key was down in each frame.
class BackKeyWatcher : public engine::Component {
 public:
  std::string_view typeName() const override { return "BackKeyWatcher"; }
  // Reads the key during the update, so each entry is what a component would see in that frame.
  void update() override { frames.push_back(runtime().input().backKeyDown()); }
  std::vector<bool> frames;
};

// A screen of widgets, as the menus have.
struct Form : SmallScreen {
  DesktopInput input{runtime};

  // The handler holds the counter by reference, so the button must not be clicked once the
  // caller's int is gone.
  void countedButton(const char* name, engine::Vec2 at, int& clicks) {
    engine::SceneObject& object = uiObject(canvas, name, {20, 20}, at);
    object.add<engine::Button>().onClick.push_back([&clicks] { ++clicks; });
  }
};

// The keys reach what the scene names in its keyboard play, as the match's scene does.
struct Table : Form {
  // Initialised after the Form base, whose runtime it needs to create the object.
  engine::KeyboardPlay& keys = runtime.createObject("Keys").add<engine::KeyboardPlay>();

  // Makes an object with a collider, so that a pointer could press it too, and a receiver
  // reporting the given type name. Only x varies, which is what the left-to-right order of the
  // dice rests on.
  NamedReceiver& worldReceiver(std::string name, std::string_view type, float x) {
    engine::SceneObject& object = runtime.createObject(std::move(name));
    object.setPosition({x, 0, 0});
    object.add<engine::Collider2D>();
    return object.add<NamedReceiver>(type);
  }
};

// The press falls between the first and second frame, so only the second sees the key down; by the
// third it has gone again, although no key-up was sent.
TEST(SdlKeyboard, EscapeIsTheBackKeyInTheNextFrame) {
  Table table;
  auto& watcher = table.runtime.createObject("Watcher").add<BackKeyWatcher>();
  table.runtime.frame();
  press(table.input, SDL_SCANCODE_ESCAPE);
  table.input.handle(events::key(SDL_SCANCODE_ESCAPE, KMOD_NONE, 1));  // held: no second press
  table.runtime.frame();
  table.runtime.frame();
  EXPECT_EQ(watcher.frames, (std::vector<bool>{false, true, false}));
}

TEST(SdlKeyboard, SpaceThrowsTheCupAndDigitsTapTheDiceFromTheLeft) {
  Table table;
  NamedReceiver& cup =
      table.worldReceiver("farkleDustBinController", "FarkleDustBinController", -4);
  // Scene order is not screen order; Die1 is off the table.
  std::vector<NamedReceiver*> dice;
  // With Die1 switched off, the order from the left is Die2 (-1), Die0 (2), Die3 (3). Were Die1
  // (0) still counted, the 3 key would reach Die0 and the 4 key Die3.
  const float xs[] = {2, 0, -1, 3};
  for (int i = 0; i < 4; ++i) {
    dice.push_back(&table.worldReceiver("Die" + std::to_string(i), "RollDiceController", xs[i]));
  }
  dice[1]->object().setActive(false);
  table.keys.playTarget = &cup.object();
  // The pieces are listed in creation order, which differs from their order on the table, so the
  // keys have to sort them by place.
  for (NamedReceiver* die : dice) table.keys.pieces.emplace_back(&die->object());

  press(table.input, SDL_SCANCODE_SPACE);
  EXPECT_EQ(cup.releases, 1);
  press(table.input, SDL_SCANCODE_1);     // leftmost: Die2
  press(table.input, SDL_SCANCODE_KP_3);  // third: Die3
  press(table.input, SDL_SCANCODE_4);     // no fourth die on the table
  EXPECT_EQ(dice[2]->releases, 1);
  EXPECT_EQ(dice[3]->releases, 1);
  EXPECT_EQ(dice[0]->releases + dice[1]->releases, 0);

  // Where a finger could not throw, nor can the keyboard.
  cup.object().get<engine::Collider2D>()->setEnabled(false);
  press(table.input, SDL_SCANCODE_SPACE);
  // Still the one release from before: the press with the collider disabled added none.
  EXPECT_EQ(cup.releases, 1);
}

TEST(SdlKeyboard, EnterCollectsAndATakesAllWhenTheirButtonsCanBePressed) {
  Table table;
  int collected = 0;
  int tookAll = 0;
  table.countedButton("CollectPoint", {30, -80}, collected);
  table.countedButton("takeAllLitDice", {30, -40}, tookAll);
  table.keys.confirmButton = table.runtime.find("CollectPoint");
  table.keys.takeAllButton = table.runtime.find("takeAllLitDice");
  auto* collect = table.runtime.find("CollectPoint")->get<engine::Button>();
  // The confirm key obeys the button's own state: greyed out it ignores Return, and once enabled
  // again it takes the keypad's Enter as well.
  collect->interactable = false;
  press(table.input, SDL_SCANCODE_RETURN);
  EXPECT_EQ(collected, 0);
  collect->interactable = true;
  press(table.input, SDL_SCANCODE_KP_ENTER);
  press(table.input, SDL_SCANCODE_A);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(tookAll, 1);
}

TEST(SdlKeyboard, TabMovesBetweenPressableButtonsAndEnterOrSpacePressesThem) {
  // A Form has no KeyboardPlay, so Space and Enter belong to the focused button. The name
  // CollectPoint carries no special meaning here.
  Form table;
  int first = 0;
  int greyed = 0;
  int hidden = 0;
  int last = 0;
  table.countedButton("First", {-30, 0}, first);
  table.countedButton("Greyed", {0, 0}, greyed);
  table.countedButton("Hidden", {0, 30}, hidden);
  table.countedButton("CollectPoint", {30, 0}, last);
  table.runtime.find("Greyed")->get<engine::Button>()->interactable = false;
  table.runtime.find("Hidden")->setActive(false);

  press(table.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(table.input.focus().keyboard.get(), table.runtime.find("First"));
  press(table.input, SDL_SCANCODE_SPACE);
  EXPECT_EQ(first, 1);

  press(table.input, SDL_SCANCODE_TAB);  // past the greyed and the hidden one
  press(table.input, SDL_SCANCODE_RETURN);
  EXPECT_EQ(last, 1);
  press(table.input, SDL_SCANCODE_TAB);  // round again
  EXPECT_EQ(table.input.focus().keyboard.get(), table.runtime.find("First"));
  // Going backwards from the first button wraps round to the last one that can be pressed.
  press(table.input, SDL_SCANCODE_TAB, KMOD_LSHIFT);
  EXPECT_EQ(table.input.focus().keyboard.get(), table.runtime.find("CollectPoint"));
  EXPECT_EQ(greyed + hidden, 0);

  // The mouse takes over from the keyboard: the focus goes, and Space presses nothing.
  clickAt(table.input, {10, 10});
  // The click at (10, 10) lands in the empty top left corner, so it clears the focus without
  // pressing a button.
  EXPECT_FALSE(table.input.focus().keyboard);
  press(table.input, SDL_SCANCODE_SPACE);
  // The two clicks are the earlier ones, one by Space on First and one by Return on CollectPoint.
  EXPECT_EQ(first + last, 2);
}

// In a match the throw and bank keys stay the match's: a button Tab moved to (surrender) is not
// pressed by them.
TEST(SdlKeyboard, InAMatchSpaceThrowsAndEnterBanksWhereverTheFocusIs) {
  Table table;
  int surrendered = 0;
  int collected = 0;
  table.countedButton("SurrenderGame", {-30, 80}, surrendered);
  table.countedButton("CollectPoint", {30, -80}, collected);
  NamedReceiver& cup = table.worldReceiver("Cup", "FarkleDustBinController", 0);
  table.keys.playTarget = &cup.object();
  table.keys.confirmButton = table.runtime.find("CollectPoint");

  press(table.input, SDL_SCANCODE_TAB);
  // Asserted rather than expected, because the checks below prove something only while the focus
  // really is on the surrender button.
  ASSERT_EQ(table.input.focus().keyboard.get(), table.runtime.find("SurrenderGame"));
  press(table.input, SDL_SCANCODE_SPACE);
  press(table.input, SDL_SCANCODE_KP_ENTER);
  EXPECT_EQ(cup.releases, 1);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(surrendered, 0);
}

// A form with one text field in the middle of the canvas that records each new value. The handler
// captures this, so a NameField must stay where it was built and not be copied.
struct NameField : Form {
  engine::SceneObject& field = uiObject(canvas, "SetPlayer1_NameValue_OnValueType", {80, 20});
  engine::TextInput& input_ = field.add<engine::TextInput>();
  std::vector<std::string> changes;

  NameField() {
    input_.onValueChanged.push_back([this](const std::string& text) { changes.push_back(text); });
  }
  // The field is 80 by 20 units around the canvas centre, which is pixel (100, 200).
  void focus() { clickAt(input, {100, 200}); }
  void type(const char* text) { input.handle(events::text(text)); }
};

TEST(SdlKeyboard, AClickedTextInputTakesTypedTextUntilEnterOrEscape) {
  NameField name;
  name.type("x");  // not focused: nothing
  name.focus();
  EXPECT_EQ(name.input.focus().editing.get(), &name.field);
  // SDL keeps this switch for the whole process, apart from the input's own focus, so the tests
  // check that both go on and off together.
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
  name.type("Zoë");
  name.type(" 1");
  press(name.input, SDL_SCANCODE_SPACE);  // typed keys arrive as text; the key itself does nothing
  press(name.input, SDL_SCANCODE_1);
  EXPECT_EQ(name.input_.text(), "Zoë 1");

  press(name.input, SDL_SCANCODE_BACKSPACE);
  press(name.input, SDL_SCANCODE_BACKSPACE);
  name.input.handle(events::key(SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1));  // held down: erases on
  EXPECT_EQ(name.input_.text(), "Zo");                                   // the ë went whole
  // One entry for each text event or erased character, not for each letter typed: two events and
  // three erasures give five. The Space and 1 key presses add none, or their characters would
  // appear twice.
  EXPECT_EQ(name.changes, (std::vector<std::string>{"Zoë", "Zoë 1", "Zoë ", "Zoë", "Zo"}));

  // Added before Escape is pressed, so the one frame that follows would record the back key if the
  // field had let it through.
  auto& watcher = name.runtime.createObject("Watcher").add<BackKeyWatcher>();
  press(name.input, SDL_SCANCODE_ESCAPE);  // leaves the field, and is no back key
  name.runtime.frame();
  EXPECT_FALSE(name.input.focus().editing);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
  EXPECT_EQ(watcher.frames, std::vector<bool>{false});

  name.focus();
  press(name.input, SDL_SCANCODE_RETURN);
  EXPECT_FALSE(name.input.focus().editing);
}

TEST(SdlKeyboard, ATextInputLosesTheFocusToAClickElsewhereOrWhenItHides) {
  NameField name;
  // Of the four letters in "Anna" the limit lets three in; the rest is dropped rather than the
  // whole text refused.
  name.input_.characterLimit = 3;
  name.focus();
  name.type("Anna");
  EXPECT_EQ(name.input_.text(), "Ann");
  clickAt(name.input, {10, 10});
  EXPECT_FALSE(name.input.focus().editing);

  name.focus();
  name.field.setActive(false);
  // Hiding the field sends no event, so the input gets its chance to notice in the call made after
  // each frame.
  name.input.afterFrame();
  EXPECT_FALSE(name.input.focus().editing);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
  name.type("!");
  EXPECT_EQ(name.input_.text(), "Ann");
}

TEST(SdlKeyboard, TabOntoATextInputTypesIntoItAndTabGoesOnOutOfIt) {
  NameField name;
  int next = 0;
  name.countedButton("Next", {0, -60}, next);
  // Reaching the field by Tab starts editing at once, with no Enter or click needed.
  press(name.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(name.input.focus().editing.get(), &name.field);
  name.type("Ann");
  press(name.input, SDL_SCANCODE_TAB);  // Tab is no text
  EXPECT_EQ(name.input_.text(), "Ann");
  EXPECT_EQ(name.input.focus().keyboard.get(), name.runtime.find("Next"));
  EXPECT_FALSE(name.input.focus().editing);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);

  // Next has the focus, so one step back returns to the field and opens it for typing again.
  press(name.input, SDL_SCANCODE_TAB, KMOD_LSHIFT);
  EXPECT_EQ(name.input.focus().editing.get(), &name.field);
  // Two kinds of focus part here: editing ends while the keyboard focus stays on the field, which
  // is why Space can open it again.
  press(name.input, SDL_SCANCODE_RETURN);  // done typing; the focus stays
  EXPECT_FALSE(name.input.focus().editing);
  press(name.input, SDL_SCANCODE_SPACE);  // and types again, as a click would
  EXPECT_EQ(name.input.focus().editing.get(), &name.field);
  // Neither Return nor Space reached the Next button while the field had the focus.
  EXPECT_EQ(next, 0);

  // A field clicked into goes on to the widget after it.
  clickAt(name.input, {10, 10});
  // The click at (10, 10) cleared the focus, so the field is now reached by mouse alone. If Tab
  // started from the beginning it would stop at the field itself instead of at Next.
  name.focus();
  press(name.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(name.input.focus().keyboard.get(), name.runtime.find("Next"));
}

// A form with one slider that records each value it announces. As in NameField, the handler
// captures this, so the object must not be copied or moved.
struct Stake : Form {
  engine::Slider& slider = uiObject(canvas, "Stake", {80, 10}).add<engine::Slider>();
  std::vector<float> changes;

  Stake() {
    slider.onValueChanged.push_back([this](float value) { changes.push_back(value); });
  }
  void range(float low, float high, bool whole) {
    slider.minValue = low;
    slider.maxValue = high;
    slider.wholeNumbers = whole;
    // Set without notifying, so that changes holds only what the keys did and not this starting
    // value.
    slider.setValueWithoutNotify(low);
  }
};

TEST(SdlKeyboard, TheArrowsMoveTheFocusedSliderATwentiethOfItsRangeAndAtLeastAWholeNumber) {
  struct Case {
    float low, high;
    bool whole;
    float afterOneStep;
  };
  // A step is a twentieth of the range: 1 / 20 = 0.05; 95 / 20 = 4.75, giving 5 + 4.75 = 9.75; 100
  // / 20 = 5. For 0 to 10 in whole numbers a twentieth is 0.5, which is raised to 1.
  for (Case c : {Case{0, 1, false, 0.05f}, Case{5, 100, false, 9.75f}, Case{0, 10, true, 1},
                 Case{0, 100, true, 5}}) {
    // A new form for each case, so the first arrow press meets a slider without focus.
    Stake stake;
    stake.range(c.low, c.high, c.whole);
    press(stake.input, SDL_SCANCODE_RIGHT);  // nothing has the focus yet
    EXPECT_EQ(stake.slider.value(), c.low);
    press(stake.input, SDL_SCANCODE_TAB);
    press(stake.input, SDL_SCANCODE_RIGHT);
    EXPECT_FLOAT_EQ(stake.slider.value(), c.afterOneStep) << c.low << ".." << c.high;
  }
}

TEST(SdlKeyboard, HeldArrowsKeepTheSliderMovingToItsEndsAndEnterPressesNothingOnIt) {
  Stake stake;
  stake.range(5, 100, false);
  press(stake.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(stake.input.focus().keyboard.get(), &stake.slider.object());
  press(stake.input, SDL_SCANCODE_UP);
  stake.input.handle(events::key(SDL_SCANCODE_RIGHT, KMOD_NONE, 1));  // held down
  press(stake.input, SDL_SCANCODE_DOWN);
  // Steps of 4.75 from 5: up to 9.75, a held repeat to 14.5, and down again to 9.75. Up acts as
  // Right does, and Down as Left.
  EXPECT_EQ(stake.changes, (std::vector<float>{9.75f, 14.5f, 9.75f}));
  // The first press already reaches 5; the other two show that the value stops at the low end.
  for (int i = 0; i < 3; ++i) press(stake.input, SDL_SCANCODE_LEFT);
  EXPECT_EQ(stake.slider.value(), 5.0f);
  // Twenty steps cross the whole range, so the last five press against the high end.
  for (int i = 0; i < 25; ++i) press(stake.input, SDL_SCANCODE_RIGHT);
  EXPECT_EQ(stake.slider.value(), 100.0f);

  std::size_t changed = stake.changes.size();
  press(stake.input, SDL_SCANCODE_RETURN);
  // Enter neither moves the slider nor takes the focus from it.
  EXPECT_EQ(stake.changes.size(), changed);
  EXPECT_EQ(stake.input.focus().keyboard.get(), &stake.slider.object());
}

// A dialog's panel over a button, and a dialog's backdrop: a button that does nothing.
TEST(SdlKeyboard, TabPassesOverWhatAFingerCouldNotPressAndButtonsThatDoNothing) {
  Table table;
  int under = 0;
  int onTop = 0;
  table.countedButton("Under", {0, 0}, under);
  // The backdrop fills the canvas and lies over Under, and its button has no handler, so Tab has
  // no reason to stop there. OnTop is made after it and sits above the panel's upper edge (60
  // against 30 units), so it stays reachable.
  engine::SceneObject& backdrop = table.uiObject(table.canvas, "Backdrop", {100, 200});
  backdrop.add<engine::Button>();
  table.uiObject(backdrop, "Panel", {60, 60}).add<engine::Image>();
  table.countedButton("OnTop", {0, 60}, onTop);

  press(table.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(table.input.focus().keyboard.get(), table.runtime.find("OnTop"));
  // OnTop is the only stop left, so going round comes back to it.
  press(table.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(table.input.focus().keyboard.get(), table.runtime.find("OnTop"));

  // With the dialog gone nothing covers Under, and it becomes a Tab stop again.
  backdrop.setActive(false);
  press(table.input, SDL_SCANCODE_TAB);
  EXPECT_EQ(table.input.focus().keyboard.get(), table.runtime.find("Under"));
  // The dialog opens again over the focused button: Enter cannot reach it, and banks instead.
  backdrop.setActive(true);
  press(table.input, SDL_SCANCODE_RETURN);
  EXPECT_EQ(under + onTop, 0);
}

}  // namespace
}  // namespace desktop
