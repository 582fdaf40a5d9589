/*
 * Translates a physical key into the engine's key by searching a fixed table from its first row.
 * Several scancodes may share one meaning: the number row and the keypad both give Digit1 to
 * Digit6, and both Enter keys give Key::Enter.
 */
#include "backend/sdl/key_map.h"

#include <array>
#include <utility>

namespace desktop {

namespace {

using engine::Key;

// The count must match the rows: too small does not compile, too large leaves zeroed pairs that
// would match SDL_SCANCODE_UNKNOWN.
constexpr std::array<std::pair<SDL_Scancode, Key>, 25> kKeyMap{{
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_KP_1, Key::Digit1},
    {SDL_SCANCODE_KP_2, Key::Digit2},
    {SDL_SCANCODE_KP_3, Key::Digit3},
    {SDL_SCANCODE_KP_4, Key::Digit4},
    {SDL_SCANCODE_KP_5, Key::Digit5},
    {SDL_SCANCODE_KP_6, Key::Digit6},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_M, Key::Menu},
}};

}  // namespace

std::optional<engine::Key> keyOf(SDL_Scancode key) {
  for (const auto& [scancode, meant] : kKeyMap) {
    if (scancode == key) return meant;
  }
  return std::nullopt;
}

}  // namespace desktop
