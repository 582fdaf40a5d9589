#pragma once

#include <SDL.h>

#include "backend/sdl/key_map.h"
#include "backend/sdl/ui_focus.h"

namespace engine {
class Runtime;
}

namespace desktop {

// Keys as the game understands them: while a text input has the focus they edit it; otherwise
// they are the back key and the match's keyboard play (see key_map.h).
class KeyboardInput {
 public:
  KeyboardInput(engine::Runtime& runtime, UiFocus& focus) : runtime_(runtime), focus_(focus) {}
  void keyDown(const SDL_KeyboardEvent& key);
  void text(const char* utf8);

 private:
  void play(const KeyBinding& binding, bool backwards);
  void type(KeyAction action);
  // Enter and Space press the button Tab moved to; false without one.
  bool pressFocusedButton();

  engine::Runtime& runtime_;
  UiFocus& focus_;
};

}  // namespace desktop
