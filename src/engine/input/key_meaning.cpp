/*
 * Maps a key to a pair of actions, one for play and one for typing, and leaves carrying them out
 * to the caller.
 */
#include "engine/input/key_meaning.h"

namespace engine {

KeyMeaning meaningOf(Key key) {
  using enum KeyAction;
  switch (key) {
    case Key::Escape:
    case Key::Back:
      return {Back, StopTyping};
    case Key::Space:
      return {Play, None};
    case Key::Enter:
      return {Confirm, StopTyping};
    case Key::Tab:
      return {NextWidget, NextWidget};
    case Key::Left:
    case Key::Down:
      return {Lower, None};
    case Key::Right:
    case Key::Up:
      return {Raise, None};
    case Key::Backspace:
      return {None, Erase};
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
      // Needs the six digit keys to be consecutive in Key: Digit3 gives piece 2, the third from
      // the left.
      return {TapPiece, None, int(key) - int(Key::Digit1)};
    case Key::A:
      return {TakeAll, None};
    case Key::Menu:
      return {Menu, None};
  }
  return {};
}

}  // namespace engine
