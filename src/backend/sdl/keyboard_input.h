#pragma once

#include <SDL.h>

#include "backend/sdl/key_map.h"
#include "engine/input/ui_focus.h"

namespace engine {
class Runtime;
}

namespace desktop {

// Keys as the game understands them: while a text input has the focus they edit it; otherwise
// they move the keyboard's focus, act on the widget it is on, and are the back key and the
// match's keyboard play (see key_map.h). A full-screen advert keeps every key and all typing from
// the game; Escape closes it, as a phone's back key does.
class KeyboardInput {
 public:
  KeyboardInput(engine::Runtime& runtime, engine::UiFocus& focus)
      : runtime_(runtime), focus_(focus) {}
  void keyDown(const SDL_KeyboardEvent& key);
  void text(const char* utf8);

 private:
  // True when a full-screen advert took the key.
  bool advertTakes(const KeyBinding& binding, bool repeated);
  void play(const KeyBinding& binding, bool backwards);
  void type(KeyAction action, bool backwards);
  // Tab onto a text input starts typing into it, as on a desktop form.
  void moveFocus(bool forwards);
  // Enter and Space press the widget Tab moved to; false without one.
  bool pressFocusedWidget();
  void stepFocusedSlider(float direction);

  engine::Runtime& runtime_;
  engine::UiFocus& focus_;
};

}  // namespace desktop
