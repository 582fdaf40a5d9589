#include "engine/input/ui_input.h"

#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/input/keyboard_play.h"
#include "engine/small_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_overlay.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

using fixtures::SmallScreen;

// The platform's text entry, on or off.
class SwitchedTextEntry : public TextEntry {
 public:
  void start() override { on = true; }
  void stop() override { on = false; }
  bool on = false;
};

// Counts the pointer releases its object gets.
class Releases : public Component {
 public:
  std::string_view typeName() const override { return "Releases"; }
  void onPointerUp() override { ++count; }
  int count = 0;
};

struct Player : SmallScreen {
  SwitchedTextEntry entry;
  UiInput input{runtime, entry};

  void key(Key key) {
    input.keyboard().keyDown({key});
    runtime.frame();
    input.afterFrame();
  }
  void click(ScreenPoint at) {
    input.pointer().down(at);
    input.pointer().up(at);
  }
  Releases& worldPiece(const char* name, float x) {
    SceneObject& object = runtime.createObject(name);
    object.setPosition({x, 0, 0});
    object.add<Collider2D>();
    return object.add<Releases>();
  }
};

// A click into the field switches the platform's text entry on; typing edits the field, UTF-8
// character by character, and Enter, or the field going, switches the entry off.
TEST(UiInput, TypingRunsWhileATextInputHasTheFocus) {
  Player player;
  SceneObject& field = player.uiObject(player.canvas, "Name", {50, 20});
  auto& name = field.add<TextInput>();
  player.click({100, 200});
  EXPECT_EQ(player.input.focus().editing.get(), &field);
  EXPECT_TRUE(player.entry.on);

  player.input.keyboard().text("Zoë");
  player.key(Key::Backspace);
  EXPECT_EQ(name.text(), "Zo");
  player.key(Key::Enter);
  EXPECT_FALSE(player.input.focus().editing);
  EXPECT_FALSE(player.entry.on);

  player.click({100, 200});
  ASSERT_TRUE(player.entry.on);
  field.setActive(false);
  player.runtime.frame();
  player.input.afterFrame();
  EXPECT_FALSE(player.entry.on);
}

// Space, the digits, Enter and A act on what the scene's keyboard play names, as a finger would.
TEST(UiInput, ThePlayKeysReachWhatTheSceneNames) {
  Player player;
  Releases& target = player.worldPiece("Target", -4);
  Releases& right = player.worldPiece("Right", 2);
  Releases& left = player.worldPiece("Left", -1);
  Releases& gone = player.worldPiece("Gone", -2);
  gone.object().setActive(false);
  SceneObject& confirm = player.uiObject(player.canvas, "Confirm", {20, 20}, {30, -80});
  int confirmed = 0;
  auto& button = confirm.add<Button>();
  button.onClick.push_back([&confirmed] { ++confirmed; });
  SceneObject& takeAll = player.uiObject(player.canvas, "TakeAll", {20, 20}, {-30, -80});
  int tookAll = 0;
  auto& takeAllButton = takeAll.add<Button>();
  takeAllButton.onClick.push_back([&tookAll] { ++tookAll; });

  player.key(Key::Space);  // no scene names anything yet
  EXPECT_EQ(target.count, 0);

  auto& keys = player.runtime.createObject("Keys").add<KeyboardPlay>();
  keys.playTarget = &target.object();
  keys.pieces = {&right.object(), &left.object(), &gone.object()};
  keys.confirmButton = &confirm;
  keys.takeAllButton = &takeAll;
  player.key(Key::Space);
  player.key(Key::Digit1);  // the leftmost on the table
  player.key(Key::Digit3);  // there is no third
  button.interactable = false;
  player.key(Key::Enter);
  button.interactable = true;
  player.key(Key::Enter);
  takeAllButton.interactable = false;
  player.key(Key::A);
  takeAllButton.interactable = true;
  player.key(Key::A);
  EXPECT_EQ(target.count, 1);
  EXPECT_EQ(left.count, 1);
  EXPECT_EQ(right.count + gone.count, 0);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(tookAll, 1);
}

// In a match Space throws and Enter banks, whatever Tab moved the focus to: a focused surrender
// button must not be pressed by the throw key. Only a dialog laid over the table takes the keys
// for its own buttons, and then nothing under it is played.
TEST(UiInput, InAMatchSpaceAndEnterPlayWhateverHasTheFocusUnlessADialogCoversTheTable) {
  Player player;
  Releases& cup = player.worldPiece("Cup", 0);
  Releases& die = player.worldPiece("Die", 2);
  int surrendered = 0;
  int banked = 0;
  int closed = 0;
  auto counter = [](int& count) { return [&count] { ++count; }; };
  player.uiObject(player.canvas, "Surrender", {20, 10}, {-30, 80})
      .add<Button>()
      .onClick.push_back(counter(surrendered));
  SceneObject& collect = player.uiObject(player.canvas, "Collect", {20, 10}, {30, -80});
  collect.add<Button>().onClick.push_back(counter(banked));
  auto& keys = player.runtime.createObject("Keys").add<KeyboardPlay>();
  keys.playTarget = &cup.object();
  keys.pieces = {&die.object()};
  keys.confirmButton = &collect;

  player.key(Key::Tab);
  ASSERT_EQ(player.input.focus().keyboard.get(), player.runtime.find("Surrender"));
  player.key(Key::Space);
  player.key(Key::Enter);
  EXPECT_EQ(cup.count, 1);
  EXPECT_EQ(banked, 1);
  EXPECT_EQ(surrendered, 0);

  // A dialog over the whole table: its button takes Space and Enter, and neither the cup, the
  // die nor the covered collect button hears a key.
  SceneObject& backdrop = player.uiObject(player.canvas, "Dialog", {100, 200});
  backdrop.add<Image>();
  player.uiObject(backdrop, "Close", {20, 10}).add<Button>().onClick.push_back(counter(closed));
  player.key(Key::Tab);
  ASSERT_EQ(player.input.focus().keyboard.get(), player.runtime.find("Close"));
  player.key(Key::Space);
  player.key(Key::Enter);
  player.key(Key::Digit1);
  player.click({10, 10});  // on the backdrop: the focus goes
  player.key(Key::Space);
  player.key(Key::Enter);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(cup.count, 1);
  EXPECT_EQ(die.count, 0);
  EXPECT_EQ(banked, 1);
  EXPECT_EQ(surrendered, 0);
}

// An advert's banner along the bottom of the screen.
class BannerOverlay : public ScreenOverlay {
 public:
  std::string_view typeName() const override { return "BannerOverlay"; }
  OverlayContent content() const override {
    OverlayContent shown;
    shown.banner = true;
    shown.bannerHeightShare = 0.1f;
    return shown;
  }
  void closeFullScreen() override {}
  void tapBanner() override {}
};

// Tab never stops on a button an advert covers, as a finger could not press it.
TEST(UiInput, TabPassesOverAButtonUnderTheAdvertsBanner) {
  Player player;
  auto press = [] {};  // a button that does something is a stop
  player.uiObject(player.canvas, "Above", {20, 10}, {0, 0}).add<Button>().onClick.push_back(press);
  player.uiObject(player.canvas, "Under", {20, 10}, {0, -95})
      .add<Button>()
      .onClick.push_back(press);
  player.runtime.createObject("Adverts").add<BannerOverlay>();
  for (int i = 0; i < 3; ++i) {
    player.key(Key::Tab);
    EXPECT_EQ(player.input.focus().keyboard.get(), player.runtime.find("Above"));
  }
}

}  // namespace
}  // namespace engine
