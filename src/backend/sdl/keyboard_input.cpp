/*
 * Routes a key press to the game, to the text being edited or to a full-screen overlay. keyDown()
 * looks up the key's binding, offers it to advertTakes() first, then uses the binding's typing
 * action while focus_.editing is set and its playing action otherwise. Both paths share the
 * caller's focus_, and moveFocus() is where Tab may switch from one to the other.
 */
#include "backend/sdl/keyboard_input.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/keyboard_play.h"
#include "backend/sdl/text_editing.h"
#include "backend/sdl/widget_press.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/overlay_press.h"
#include "engine/runtime.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace desktop {

namespace {

// The arrows cross a slider's whole range in this many presses.
constexpr float kSliderSteps = 20.0f;

// Held down, Backspace keeps erasing and an arrow keeps a slider engine::moving; no other key acts
// twice for one press.
bool repeats(KeyAction action) {
  return action == KeyAction::Erase || action == KeyAction::Lower || action == KeyAction::Raise;
}

template <class T>
T* enabledOn(engine::SceneObject* object) {
  // Null for a missing object, a missing component or a disabled one, so callers need a single
  // check.
  T* component = object != nullptr ? object->get<T>() : nullptr;
  return component != nullptr && component->enabled() ? component : nullptr;
}

}  // namespace

void KeyboardInput::keyDown(const SDL_KeyboardEvent& key) {
  std::optional<KeyBinding> binding = keyBinding(key.keysym.scancode);
  bool repeated = key.repeat != 0;
  if (!binding || advertTakes(*binding, repeated)) return;
  // Must come before focus_.editing is read, as that decides which of the two actions the key has.
  keepEditingValid(focus_);
  bool backwards = (key.keysym.mod & KMOD_SHIFT) != 0;
  KeyAction action = focus_.editing ? binding->typing : binding->playing;
  if (repeated && !repeats(action)) return;
  if (focus_.editing) {
    type(action, backwards);
  } else {
    play(*binding, backwards);
  }
}

void KeyboardInput::text(const char* utf8) {
  if (engine::fullScreenOverlayShows(runtime_)) return;
  typeText(focus_, utf8);
}

bool KeyboardInput::advertTakes(const KeyBinding& binding, bool repeated) {
  if (!engine::fullScreenOverlayShows(runtime_)) return false;
  // A held Back is swallowed without closing, so one long press cannot close a second overlay.
  if (binding.playing == KeyAction::Back && !repeated) engine::closeFullScreenOverlay(runtime_);
  return true;
}

void KeyboardInput::play(const KeyBinding& binding, bool backwards) {
  switch (binding.playing) {
    case KeyAction::Back:
      runtime_.input().pressBack();
      break;
    case KeyAction::Throw:
      // A focused widget takes the key before the cup does; the collect button below gives way in
      // the same manner.
      if (!pressFocusedWidget()) throwFromKeyboard(runtime_);
      break;
    case KeyAction::TapDie:
      tapDieFromKeyboard(runtime_, static_cast<std::size_t>(binding.die));
      break;
    case KeyAction::Bank:
      if (!pressFocusedWidget()) bankFromKeyboard(runtime_);
      break;
    case KeyAction::NextWidget:
      moveFocus(!backwards);
      break;
    case KeyAction::Lower:
      stepFocusedSlider(-1.0f);
      break;
    case KeyAction::Raise:
      stepFocusedSlider(1.0f);
      break;
    case KeyAction::None:
    case KeyAction::StopTyping:
    case KeyAction::Erase:
      break;
  }
}

void KeyboardInput::type(KeyAction action, bool backwards) {
  // Other actions do nothing while typing; the characters themselves arrive through text().
  if (action == KeyAction::StopTyping) stopEditing(focus_);
  if (action == KeyAction::Erase) eraseCharacter(focus_);
  if (action == KeyAction::NextWidget) moveFocus(!backwards);
}

// The way on starts from the input being typed into, so its typing ends only once the way is
// found.
void KeyboardInput::moveFocus(bool forwards) {
  engine::SceneObject* widget = engine::moveKeyboardFocus(runtime_, focus_, forwards);
  stopEditing(focus_);
  // The widget is null when there was nowhere to go, and typing then stays ended.
  if (enabledOn<engine::TextInput>(widget) != nullptr) startEditing(focus_, *widget);
}

bool KeyboardInput::pressFocusedWidget() {
  engine::SceneObject* widget = engine::focusedWidget(runtime_, focus_);
  if (widget == nullptr) return false;
  pressWidget(focus_, *widget);
  return true;
}

// A slider that takes whole numbers moves at least one a step.
void KeyboardInput::stepFocusedSlider(float direction) {
  auto* slider = enabledOn<engine::Slider>(engine::focusedWidget(runtime_, focus_));
  if (slider == nullptr) return;
  float step = (slider->maxValue - slider->minValue) / kSliderSteps;
  // A range of 0 to 5 gives 0.25, which rounds to 0 and would leave the slider stuck, so it
  // becomes 1; 0 to 100 gives 5.
  if (slider->wholeNumbers) step = std::max(1.0f, std::round(step));
  slider->setValue(slider->value() + direction * step);
}

}  // namespace desktop
