#include "backend/sdl/desktop_input.h"

#include "backend/sdl/text_editing.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

bool fromMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }

}  // namespace

DesktopInput::DesktopInput(engine::Runtime& runtime)
    : runtime_(runtime), pointer_(runtime, focus_), keyboard_(runtime, focus_) {}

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
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.leave();
      break;
    case SDL_KEYDOWN:
      keyboard_.keyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      keyboard_.text(event.text.text);
      break;
    default:
      break;
  }
}

void DesktopInput::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (fromMouse(event.motion.which)) pointer_.move(fromWindow(event.motion.x, event.motion.y));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (!fromMouse(button.which) || button.button != SDL_BUTTON_LEFT) return;
  engine::ScreenPoint at = fromWindow(button.x, button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    pointer_.down(at);
  } else {
    pointer_.up(at);
  }
}

// A finger's place comes as a share of the window's width and height.
void DesktopInput::handleFinger(const SDL_TouchFingerEvent& finger) {
  if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
  if (!finger_ || *finger_ != finger.fingerId) return;
  engine::ScreenPoint at{finger.x * float(runtime_.screen().width),
                         finger.y * float(runtime_.screen().height)};
  if (finger.type == SDL_FINGERDOWN) {
    pointer_.down(at);
  } else if (finger.type == SDL_FINGERMOTION) {
    pointer_.move(at);
  } else {
    pointer_.up(at);
    pointer_.leave();
    finger_.reset();
  }
}

void DesktopInput::setWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

engine::ScreenPoint DesktopInput::fromWindow(int x, int y) const {
  if (windowWidth_ <= 0 || windowHeight_ <= 0) return {float(x), float(y)};
  return {float(x) * float(runtime_.screen().width) / float(windowWidth_),
          float(y) * float(runtime_.screen().height) / float(windowHeight_)};
}

void DesktopInput::afterFrame() {
  keepEditingValid(focus_);
  pointer_.refresh();
}

}  // namespace desktop
