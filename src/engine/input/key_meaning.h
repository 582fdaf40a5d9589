#pragma once

#include "engine/input/keys.h"

namespace engine {

enum class KeyAction {
  None,
  Back,        // the device's back key
  Play,        // a release on the scene's play target, or a press of the widget Tab moved to
  TapPiece,    // a release on one of the scene's pieces, counted from the left
  Confirm,     // a press of the scene's confirm button, or of the widget Tab moved to
  TakeAll,     // a press of the scene's take-all button, which takes every piece it may
  NextWidget,  // Tab: the keyboard focus moves on (back with Shift), out of a text input too
  Lower,       // an arrow key: the focused slider one step down
  Raise,       // an arrow key: the focused slider one step up
  StopTyping,  // the text input loses the focus
  Erase,       // the character before the caret goes
  Menu,        // a press of the scene's menu key button that a finger could reach
};

// What a key does while the game is played and while a text input has the focus; a key typed
// into a text input arrives as text, so most keys do nothing then.
struct KeyMeaning {
  KeyAction playing = KeyAction::None;
  KeyAction typing = KeyAction::None;
  int piece = 0;  // for TapPiece: 0 is the leftmost
};

KeyMeaning meaningOf(Key key);

}  // namespace engine
