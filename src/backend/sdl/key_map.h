#pragma once

#include <SDL.h>

#include <optional>

namespace desktop {

enum class KeyAction {
  None,
  Back,        // the device's back key
  Throw,       // a release on the cup, or a press of the widget Tab moved to
  TapDie,      // a release on a die on the table, counted from the left
  Bank,        // a press of the collect button, or of the widget Tab moved to
  NextWidget,  // Tab: the keyboard focus moves on (back with Shift), out of a text input too
  Lower,       // an arrow key: the focused slider one step down
  Raise,       // an arrow key: the focused slider one step up
  StopTyping,  // the text input loses the focus
  Erase,       // the character before the caret goes
};

// What a key does while the game is played and while a text input has the focus; a key typed
// into a text input arrives as text, so most keys do nothing then.
struct KeyBinding {
  SDL_Scancode key;
  KeyAction playing;
  KeyAction typing;
  int die = 0;  // for TapDie: 0 is the leftmost die
};

// The binding of a key (by its place on the keyboard, whatever the layout prints on it).
std::optional<KeyBinding> keyBinding(SDL_Scancode key);

}  // namespace desktop
