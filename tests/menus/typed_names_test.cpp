/*
 * Checks that a player's name loses its control characters, is cut to the limit and is then shown
 * literally, with no markup taken from it. One table of names feeds two routes: text entered in
 * the bet screen's field, and names assigned straight to AppController before the match screen
 * loads. Both routes must end in the same shown text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"
#include "menus/hud_scene.h"
#include "menus/menu_fixture.h"

namespace {

using Mode = AppController::GamePlayMode;

// In the control character case the newline, tab, escape, 0x7F and the two-byte U+0085 go, while
// the printable "[2J" after the escape stays. In the long markup case the opening tag takes 17
// characters, which leaves room for "HID".
struct TypedName {
  const char* what;
  std::string typed;
  std::string shown;
};

// Builds names whose byte and character counts differ: 25 two-byte letters are 50 bytes, and the
// cut must leave 20 letters, or 40 bytes.
std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Names are at most 20 characters.
const std::vector<TypedName> kTypedNames = {
    {"markup stays text", "<color=red>X</color>", "<color=red>X</color>"},
    {"markup is cut like any text", "<color=#00000000>HIDDEN</color>X", "<color=#00000000>HID"},
    {"control characters are dropped", "AN\nNA\t\x1b[2J\x7f\xC2\x85!", "ANNA[2J!"},
    {"a long name stops at the limit", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
    {"two-byte letters are cut between letters", repeated("\xC3\xA9", 25),
     repeated("\xC3\xA9", 20)},
    {"four-byte characters are cut between characters", "A" + repeated("\xF0\x9F\x8E\xB2", 25),
     "A" + repeated("\xF0\x9F\x8E\xB2", 19)},
    {"right-to-left letters are kept", "\xD7\x93\xD7\x9F", "\xD7\x93\xD7\x9F"},
};

// A label that shows a name exactly: one run of the whole text in the label's own colour.
void expectShownAsWritten(const engine::TextLabel& label, const std::string& text) {
  EXPECT_EQ(label.text, text);
  // Comparing the text alone would miss markup being applied: "<color=red>X</color>" would keep
  // its text but give a red run holding only "X".
  EXPECT_EQ(label.runs(), (std::vector<engine::TextRun>{{text, label.color}}));
}

TEST_F(MenuScenes, ATypedNameIsKeptAsTypedWithinTheLimitAndWithoutControlCharacters) {
  enter("SinglePlayerBet");
  auto* input = runtime.find("SetPlayer1_NameValue_OnValueType")->get<engine::TextInput>();
  for (const TypedName& name : kTypedNames) {
    SCOPED_TRACE(name.what);
    // Nothing else is called before the checks, so setting the text must itself update both the
    // stored name and the label.
    input->setText(name.typed);
    EXPECT_EQ(AppController::P1InputNameSt, name.shown);
    expectShownAsWritten(*ui().InputNameText_Player1, name.shown);
  }
}

TEST(TypedNames, TheMatchHeaderAndTheGameOverDialogShowTheNameAsWritten) {
  for (const TypedName& name : kTypedNames) {
    SCOPED_TRACE(name.what);
    HudScene scene;
    AppController::gamePlayMode = Mode::MULTI_PLAYER;
    // As a name stored before the limit, or set from outside the field, would be.
    AppController::P1InputNameSt = name.typed;
    AppController::P2InputNameSt = name.typed;
    // The names are assigned before loading because the header is checked straight afterwards,
    // with no further call to refresh it.
    UI_Controller& ui = scene.load();
    expectShownAsWritten(*ui.p1NameText, name.shown);
    expectShownAsWritten(*ui.p2NameText, name.shown);
    ui.GameOverDialoge_SinglePlayer(true, 100);
    expectShownAsWritten(*ui.PlayerNametext, name.shown);
  }
}

}  // namespace
