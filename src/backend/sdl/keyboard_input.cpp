#include "backend/sdl/keyboard_input.h"

#include "backend/sdl/button_focus.h"
#include "backend/sdl/keyboard_play.h"
#include "backend/sdl/text_editing.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace desktop {

void KeyboardInput::keyDown(const SDL_KeyboardEvent& key) {
  std::optional<KeyBinding> binding = keyBinding(key.keysym.scancode);
  if (!binding) return;
  keepEditingValid(focus_);
  if (focus_.editing) {
    // Holding Backspace keeps erasing; no other key acts twice for one press.
    if (key.repeat == 0 || binding->typing == KeyAction::Erase) type(binding->typing);
    return;
  }
  if (key.repeat == 0) play(*binding, (key.keysym.mod & KMOD_SHIFT) != 0);
}

void KeyboardInput::text(const char* utf8) { typeText(focus_, utf8); }

void KeyboardInput::play(const KeyBinding& binding, bool backwards) {
  switch (binding.playing) {
    case KeyAction::Back:
      runtime_.input().pressBack();
      break;
    case KeyAction::Throw:
      if (!pressFocusedButton()) throwFromKeyboard(runtime_);
      break;
    case KeyAction::TapDie:
      tapDieFromKeyboard(runtime_, static_cast<std::size_t>(binding.die));
      break;
    case KeyAction::Bank:
      if (!pressFocusedButton()) bankFromKeyboard(runtime_);
      break;
    case KeyAction::NextButton:
      moveButtonFocus(runtime_, focus_, !backwards);
      break;
    case KeyAction::None:
    case KeyAction::StopTyping:
    case KeyAction::Erase:
      break;
  }
}

void KeyboardInput::type(KeyAction action) {
  if (action == KeyAction::StopTyping) stopEditing(focus_);
  if (action == KeyAction::Erase) eraseCharacter(focus_);
}

bool KeyboardInput::pressFocusedButton() {
  engine::SceneObject* object = focusedButton(runtime_, focus_);
  if (object == nullptr) return false;
  object->get<engine::Button>()->press();
  return true;
}

}  // namespace desktop
