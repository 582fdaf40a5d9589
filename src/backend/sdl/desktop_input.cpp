/*
 * Sorts SDL events into pointer, key and text calls on the engine's input. Mouse places arrive in
 * window coordinates and finger places as shares of the window, and both leave here in the
 * runtime's screen size. Mouse scaling depends on the size last given to setWindowSize; a touch
 * depends on the finger remembered since it went down.
 */
#include "backend/sdl/desktop_input.h"

#include "backend/sdl/key_map.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

bool fromMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }

}  // namespace

void DesktopInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input_.pointer().leave();
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      input_.keyboard().text(event.text.text);
      break;
    default:
      break;
  }
}

void DesktopInput::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (fromMouse(event.motion.which))
      input_.pointer().move(fromWindow(event.motion.x, event.motion.y));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (!fromMouse(button.which) || button.button != SDL_BUTTON_LEFT) return;
  engine::ScreenPoint at = fromWindow(button.x, button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input_.pointer().down(at);
  } else {
    input_.pointer().up(at);
  }
}

// A finger's place comes as a share of the window's width and height.
void DesktopInput::handleFinger(const SDL_TouchFingerEvent& finger) {
  // Only a press claims finger_: a second finger still down after the first lifts moves nothing
  // until it is pressed again.
  if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
  if (!finger_ || *finger_ != finger.fingerId) return;
  engine::ScreenPoint at{finger.x * float(runtime_.screen().width),
                         finger.y * float(runtime_.screen().height)};
  if (finger.type == SDL_FINGERDOWN) {
    input_.pointer().down(at);
  } else if (finger.type == SDL_FINGERMOTION) {
    input_.pointer().move(at);
  } else {
    input_.pointer().up(at);
    // A lifted finger, unlike a mouse, rests nowhere, so the release is followed by a leave.
    input_.pointer().leave();
    finger_.reset();
  }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& key) {
  // Looked up by the key's place on the keyboard, not its letter; typed characters come separately
  // as SDL_TEXTINPUT.
  std::optional<engine::Key> meant = keyOf(key.keysym.scancode);
  if (!meant) return;
  input_.keyboard().keyDown({*meant, (key.keysym.mod & KMOD_SHIFT) != 0, key.repeat != 0});
}

void DesktopInput::setWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

engine::ScreenPoint DesktopInput::fromWindow(int x, int y) const {
  if (windowWidth_ <= 0 || windowHeight_ <= 0) return {float(x), float(y)};
  // Multiplied before dividing: x = 270 in a window 540 points wide over a 1080-pixel screen gives
  // 270 × 1080 / 540 = 540.
  return {float(x) * float(runtime_.screen().width) / float(windowWidth_),
          float(y) * float(runtime_.screen().height) / float(windowHeight_)};
}

}  // namespace desktop
