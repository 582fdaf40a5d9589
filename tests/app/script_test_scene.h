/*
 * Registers three scene builders with a runtime. "Table" creates its two controllers first,
 * because the cup and the canvas callbacks keep pointers or references to them. Scripts reach
 * fields by the names given in describe(), and the callbacks change those same fields, so the
 * effect of a press can be read back as a value. Tests spell out these names and starting values,
 * so changing one here means changing the tests too.
 */
#pragma once

#include <array>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/sound_source.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"
#include "game/match/dice_draws.h"
#include "game/state/app_controller.h"

// Small scenes that give a script something of every kind to reach: a controller with fields
// of each kind, a cup that throws dice, buttons, a slider, a text input, labels, a camera, a
// canvas scaler, a sound player and a persistent object.
namespace script_test {

enum class Mood { Calm, Tense };
// The parameter is unnamed because its type alone picks this overload. The names stand in
// enumerator order, Calm at 0 and Tense at 1, and the array is static so that the returned span
// stays valid.
inline std::span<const char* const> enumNames(Mood) {
  static constexpr std::array<const char*, 2> kNames{"Calm", "Tense"};
  return kNames;
}

class DieController : public engine::Component {
 public:
  // Scripts address the component by this string, as in Die0:RollDiceController.DiceNumber, and
  // not by the C++ class name.
  std::string_view typeName() const override { return "RollDiceController"; }
  void describe(engine::Members& members) override { members.field("DiceNumber", DiceNumber); }

  int DiceNumber = 0;
};

class TableController : public engine::Component {
 public:
  std::string_view typeName() const override { return "TableController"; }
  // The strings are what a script writes after "TableController.". Cup invokes "Analyse" by the
  // same kind of string, so renaming an operation here breaks its caller without a compile error.
  void describe(engine::Members& members) override {
    members.field("lit", lit)
        .field("score", score)
        .field("ratio", ratio)
        .field("mood", mood)
        .field("caption", caption)
        .field("titleLabel", titleLabel)
        .field("dice", dice)
        .field("freeList", freeList)
        .field("rows", rows)
        .field("spot", spot)
        .field("lost", lost)
        .field("rounds", rounds)
        .field("drawn", drawn)
        .field("backPresses", backPresses)
        .operation("Bump", [this] { ++score; })
        .operation("Analyse", [this] {
          lit = true;
          runtime().log().write("analysed");
        });
  }
  void update() override {
    if (runtime().input().backKeyDown()) ++backPresses;
  }
  // The upper bound is exclusive, so a draw gives 0, 1 or 2, and the starting value of -1 shows
  // that none has happened yet. Unlike the throw in Cup, this draw passes no kDieFaceDraw.
  void drawCard() { drawn = runtime().random().range(0, 3); }

  bool lit = false;
  int score = 0;
  float ratio = 0.25f;
  Mood mood = Mood::Calm;
  std::string caption = "SELECT DICE ";
  engine::TextLabel* titleLabel = nullptr;
  std::vector<engine::SceneObject*> dice;
  // Refers to the same dice as the vector above, in the same order, but through weak references in
  // a std::list, so that scripts meet both forms.
  std::list<engine::WeakRef<engine::SceneObject>> freeList;
  std::vector<int> rows{150, 0, -500};
  engine::Vec3 spot{1.0f, 2.5f, 0.0f};
  // Nothing in the scene assigns this, which gives scripts a field that reads as none.
  engine::WeakRef<engine::SceneObject> lost;
  // Static, so it belongs to no single controller and keeps its value when the scene is built
  // again.
  static inline int rounds = 7;
  int drawn = -1;
  int backPresses = 0;
};

// A tap throws every die to a random face and analyses the throw a second later.
class Cup : public engine::Component {
 public:
  // Keeps a pointer to the table without owning it, so the table has to outlive the cup.
  explicit Cup(TableController& table) : table_(&table) {}
  std::string_view typeName() const override { return "Cup"; }
  void onPointerUp() override {
    for (engine::SceneObject* die : table_->dice) {
      // Each object in the table's list must carry a DieController, as the result of get() is used
      // unchecked. Inactive dice are thrown as well. The range gives faces 0 to 5.
      die->get<DieController>()->DiceNumber = runtime().random().range(0, 6, kDieFaceDraw);
    }
    runtime().log().write("thrown");
    table_->invoke("Analyse", 1.0);
  }

 private:
  TableController* table_;
};

inline engine::SoundClip namedClip(std::string name) {
  auto clip = std::make_shared<engine::SoundData>();
  clip->name = std::move(name);
  return clip;
}

class UiController : public engine::Component {
 public:
  // "expect sound" looks up its clip among the fields of this component, so a clip has to be
  // listed in describe() to be checked.
  std::string_view typeName() const override { return "UI_Controller"; }
  void describe(engine::Members& members) override {
    members.field("FArkleSoundclip", FArkleSoundclip).field("SilentClip", SilentClip);
  }
  void playFarkle() { runtime().audio().play(FArkleSoundclip, 1.0f, false); }

  engine::SoundClip FArkleSoundclip = namedClip("farkle");
  // Left without sound data, in contrast to the named clip above.
  engine::SoundClip SilentClip;
};

// Carries no data: it marks the object that "Table" keeps across scene loads.
class Keeper : public engine::Component {
 public:
  std::string_view typeName() const override { return "Keeper"; }
};

// Never done: settle gives up on it.
class Spinner : public engine::Component {
 public:
  std::string_view typeName() const override { return "Spinner"; }
  bool busy() const override { return true; }
};

// Returns the button so that the caller can go on to change it, as buildCanvas does to lock one.
inline engine::Button& addButton(engine::SceneObject& parent, std::string name,
                                 std::function<void()> click) {
  engine::SceneObject& object = parent.addChild(std::move(name));
  auto& button = object.add<engine::Button>();
  button.onClick.push_back(std::move(click));
  return button;
}

inline engine::TextLabel& addLabel(engine::SceneObject& object, std::string text) {
  auto& label = object.add<engine::TextLabel>();
  label.text = std::move(text);
  return label;
}

inline void buildWorld(engine::Runtime& runtime, TableController& table) {
  runtime.createObject("Main Camera").add<engine::Camera>().orthographicSize = 5.0f;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& die = runtime.createObject("Die" + std::to_string(i));
    die.add<DieController>();
    die.add<engine::SpriteRenderer>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    die.add<engine::Collider2D>();
    // dice[i] is the object named "Die" plus i, so dice[2] is Die2 and dice[3] is out of range.
    table.dice.push_back(&die);
    table.freeList.emplace_back(&die);
  }
  // Die1 is hidden and Die2 moved so that checks of activity and position have something other
  // than the defaults to find.
  table.dice[1]->setActive(false);
  table.dice[2]->setLocalPosition({3.0f, -1.5f, 0.0f});
  engine::SceneObject& cup = runtime.createObject("Cup");
  cup.add<engine::Collider2D>();
  cup.add<Cup>(table);
  engine::SceneObject& music = runtime.createObject("BgMusic");
  music.add<engine::SoundSource>().setVolume(0.25f);
}

// The callbacks capture the table, the UI controller and the runtime by reference and run long
// after this function returns, so all three must live as long as the canvas.
inline void buildCanvas(engine::Runtime& runtime, TableController& table, UiController& ui) {
  engine::SceneObject& canvas = runtime.createObject("Canvas");
  canvas.add<engine::Canvas>();
  canvas.add<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
  engine::SceneObject& title = canvas.addChild("Title");
  title.add<engine::LayoutRect>().anchoredPosition = {10.0f, -20.0f};
  table.titleLabel = &addLabel(title, "FARKLE");
  table.titleLabel->color = {1.0f, 0.5f, 0.0f, 1.0f};
  engine::SceneObject& panel = canvas.addChild("Panel");
  addLabel(panel.addChild("Caption"), "SELECT DICE ");
  panel.setActive(false);
  // Each button adds a different amount, so the score tells which ones ran: from 0, a score of 11
  // means both Bumps once, and 100 or more would mean that Locked responded. This one sits inside
  // the inactive Panel.
  addButton(panel, "Bump:1", [&table] { table.score += 10; });
  addButton(canvas, "Bump:2", [&table] { table.score += 1; });
  addButton(canvas, "Locked", [&table] { table.score += 100; }).interactable = false;
  addButton(canvas, "LoadScene:Other", [&runtime] { runtime.loadScene("Other"); });
  addButton(canvas, "DrawCard", [&table] { table.drawCard(); });
  addButton(canvas, "PlayFarkle", [&ui] { ui.playFarkle(); });
  auto& slider = canvas.addChild("MusicOff").add<engine::Slider>();
  slider.onValueChanged.push_back([&table](float value) { table.ratio = value; });
  auto& input = canvas.addChild("SetPlayer1_NameValue_OnValueType").add<engine::TextInput>();
  // Writes to a static member of AppController, not to the table, so the typed name does not go
  // away with the scene's objects.
  input.onValueChanged.push_back(
      [](const std::string& text) { AppController::P1InputNameSt = text; });
  canvas.addChild("Badge").add<engine::Image>().color = {0.0f, 0.0f, 1.0f, 1.0f};
  // Two siblings share a name: the first is inactive and empty, the second active with a child. A
  // lookup that settles on the first will not find Inner.
  canvas.addChild("Twin").setActive(false);
  canvas.addChild("Twin").addChild("Inner");
  // The dot in this name is also the character that parts a component from its field in an
  // address.
  canvas.addChild("Score.Panel");
}

// "Table": the scene most tests play in; "Other" and "Busy" are where it leads.
inline void registerTestScenes(engine::Runtime& runtime) {
  runtime.registerScene("Table", [](engine::Runtime& r) {
    engine::SceneObject& manager = r.createObject("Manager");
    auto& table = manager.add<TableController>();
    auto& ui = r.createObject("UI").add<UiController>();
    buildWorld(r, table);
    buildCanvas(r, table, ui);
    // The kept object is still there when "Table" loads again; without this check each load would
    // add another Keeper.
    if (r.find("Keeper") == nullptr) {
      engine::SceneObject& keeper = r.createObject("Keeper");
      keeper.add<Keeper>();
      r.keepAcrossLoads(keeper);
    }
  });
  runtime.registerScene("Other", [](engine::Runtime& r) { r.createObject("Marker"); });
  runtime.registerScene("Busy", [](engine::Runtime& r) { r.createObject("Wheel").add<Spinner>(); });
}

}  // namespace script_test
