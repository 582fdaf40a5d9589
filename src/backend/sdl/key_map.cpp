#include "backend/sdl/key_map.h"

#include <array>

namespace desktop {

namespace {

using enum KeyAction;

constexpr std::array kKeyMap{
    KeyBinding{SDL_SCANCODE_ESCAPE, Back, StopTyping},
    KeyBinding{SDL_SCANCODE_AC_BACK, Back, StopTyping},
    KeyBinding{SDL_SCANCODE_SPACE, Throw, None},
    KeyBinding{SDL_SCANCODE_RETURN, Bank, StopTyping},
    KeyBinding{SDL_SCANCODE_KP_ENTER, Bank, StopTyping},
    KeyBinding{SDL_SCANCODE_TAB, NextWidget, NextWidget},
    KeyBinding{SDL_SCANCODE_LEFT, Lower, None},
    KeyBinding{SDL_SCANCODE_DOWN, Lower, None},
    KeyBinding{SDL_SCANCODE_RIGHT, Raise, None},
    KeyBinding{SDL_SCANCODE_UP, Raise, None},
    KeyBinding{SDL_SCANCODE_BACKSPACE, None, Erase},
    KeyBinding{SDL_SCANCODE_1, TapDie, None, 0},
    KeyBinding{SDL_SCANCODE_2, TapDie, None, 1},
    KeyBinding{SDL_SCANCODE_3, TapDie, None, 2},
    KeyBinding{SDL_SCANCODE_4, TapDie, None, 3},
    KeyBinding{SDL_SCANCODE_5, TapDie, None, 4},
    KeyBinding{SDL_SCANCODE_6, TapDie, None, 5},
    KeyBinding{SDL_SCANCODE_KP_1, TapDie, None, 0},
    KeyBinding{SDL_SCANCODE_KP_2, TapDie, None, 1},
    KeyBinding{SDL_SCANCODE_KP_3, TapDie, None, 2},
    KeyBinding{SDL_SCANCODE_KP_4, TapDie, None, 3},
    KeyBinding{SDL_SCANCODE_KP_5, TapDie, None, 4},
    KeyBinding{SDL_SCANCODE_KP_6, TapDie, None, 5},
};

}  // namespace

std::optional<KeyBinding> keyBinding(SDL_Scancode key) {
  for (const KeyBinding& binding : kKeyMap) {
    if (binding.key == key) return binding;
  }
  return std::nullopt;
}

}  // namespace desktop
