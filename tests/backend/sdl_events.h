/*
 * Builds SDL_Event values by hand and passes them to DesktopInput::handle, so neither a window nor
 * SDL's event queue takes part. One group of functions fills in an event and returns it; the other
 * wraps that in a gesture such as a press, a release or a whole click. Each event starts zeroed,
 * so a field not set here reads as zero.
 */
#pragma once

#include <SDL.h>

#include <cstring>

#include "backend/sdl/desktop_input.h"

// SDL events as the window would deliver them, fed straight to the desktop's input.
namespace desktop::events {

inline SDL_Event mouseButton(Uint32 type, engine::ScreenPoint at) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  // The cast drops the fraction: 144.8 becomes pixel 144.
  event.button.x = static_cast<Sint32>(at.x);
  event.button.y = static_cast<Sint32>(at.y);
  return event;
}

inline SDL_Event mouseMotion(engine::ScreenPoint at) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Sint32>(at.x);
  event.motion.y = static_cast<Sint32>(at.y);
  return event;
}

inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Fills in the scancode and leaves keysym.sym at zero; a non-zero repeat marks a key held down.
inline SDL_Event key(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  return event;
}

inline SDL_Event text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the array holds, so the zeroed last byte still ends the
  // string.
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  return event;
}

inline SDL_Event windowLeft() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_LEAVE;
  return event;
}

inline void moveTo(DesktopInput& input, engine::ScreenPoint at) { input.handle(mouseMotion(at)); }
inline void pressAt(DesktopInput& input, engine::ScreenPoint at) {
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, at));
}
inline void releaseAt(DesktopInput& input, engine::ScreenPoint at) {
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, at));
}

// The mouse moved there, pressed and let go.
inline void clickAt(DesktopInput& input, engine::ScreenPoint at) {
  moveTo(input, at);
  pressAt(input, at);
  releaseAt(input, at);
}

inline void press(DesktopInput& input, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  input.handle(key(scancode, modifiers));
}

}  // namespace desktop::events
