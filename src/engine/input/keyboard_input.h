#pragma once

#include <string_view>

#include "engine/input/key_meaning.h"
#include "engine/input/keys.h"
#include "engine/input/text_editing.h"
#include "engine/input/ui_focus.h"

namespace engine {

class Runtime;

// Keys as the game understands them: while a text input has the focus they edit it; otherwise
// they move the keyboard's focus, act on the widget it is on, and are the back key and the
// scene's keyboard play (see key_meaning.h and keyboard_play.h). A full-screen overlay keeps
// every key and all typing from the game; Escape closes it, as a phone's back key does.
class KeyboardInput {
 public:
  KeyboardInput(Runtime& runtime, UiFocus& focus, TextEntry& entry)
      : runtime_(runtime), focus_(focus), entry_(entry) {}
  void keyDown(KeyPress key);
  // Typed text, in UTF-8.
  void text(std::string_view utf8);

 private:
  // True when a full-screen overlay took the key.
  bool overlayTakes(const KeyMeaning& meaning, bool repeated);
  void play(const KeyMeaning& meaning, bool backwards);
  void type(KeyAction action, bool backwards);
  // Tab onto a text input starts typing into it, as on a desktop form.
  void moveFocus(bool forwards);
  // Enter and Space press the widget Tab moved to; false without one, or where the scene's
  // keyboard play keeps them.
  bool pressFocusedWidget();
  void stepFocusedSlider(float direction);

  Runtime& runtime_;
  UiFocus& focus_;
  TextEntry& entry_;
};

}  // namespace engine
