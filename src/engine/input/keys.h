#pragma once

namespace engine {

// The keys the game gives a meaning to, as a backend reports them: by their place on the
// keyboard, whatever its layout prints on them. Enter and the digits come from the main keys and
// the keypad alike.
enum class Key {
  Escape,
  Back,  // a device's own back key
  Space,
  Enter,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Backspace,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  A,
  Menu,  // M: the scene's menu, where it has one
};

struct KeyPress {
  Key key = Key::Escape;
  bool shift = false;
  bool repeated = false;  // sent again while the key is held down
};

}  // namespace engine
