// The keyboard's way through the real menus: with a dialog open, Tab stops only on the dialog's
// own widgets, never on the screen's buttons the dialog covers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/keyboard_focus.h"
#include "engine/input/ui_focus.h"
#include "menu_fixture.h"

namespace {

struct OpenDialog {
  const char* scene;
  const char* opener;
  const char* dialog;
};

// Every stop Tab reaches, once round.
std::vector<engine::SceneObject*> tabStops(const engine::Runtime& runtime) {
  engine::UiFocus focus;
  std::vector<engine::SceneObject*> stops;
  while (engine::SceneObject* stop = engine::moveKeyboardFocus(runtime, focus, true)) {
    if (!stops.empty() && stop == stops.front()) break;
    stops.push_back(stop);
  }
  return stops;
}

bool isWithin(const engine::SceneObject* object, const engine::SceneObject& outer) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &outer) return true;
  }
  return false;
}

TEST_F(MenuScenes, WithADialogOpenTabStopsOnlyOnTheDialogsWidgets) {
  const OpenDialog cases[] = {
      {"MainMenu", "DialogeOpenFun:SettingDB", "SettingDB"},
      {"MainMenu", "DialogeOpenFun:RateUsDialoge", "RateUsDialoge"},
      {"SinglePlayerBet", "DialogeOpenFun:INAppDialoge", "INAppDialoge"},
  };
  for (const OpenDialog& c : cases) {
    SCOPED_TRACE(c.dialog);
    enter(c.scene);
    advance(1.0);
    press(c.opener);
    advance(1.0);
    engine::SceneObject* dialog = runtime.find(c.dialog);
    ASSERT_NE(dialog, nullptr);
    std::vector<engine::SceneObject*> stops = tabStops(runtime);
    ASSERT_FALSE(stops.empty());
    for (engine::SceneObject* stop : stops) {
      EXPECT_TRUE(isWithin(stop, *dialog)) << stop->name() << " lies under the dialog";
    }
  }
}

}  // namespace
