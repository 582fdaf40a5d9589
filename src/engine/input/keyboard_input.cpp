/*
 * Turns key presses and typed text into edits, focus moves, widget presses or scene play. A key
 * passes three gates in turn: a full-screen overlay may take it, the editing state picks which of
 * its two actions counts, and a repeat is dropped unless that action allows it. The focus and the
 * text entry are shared by reference with the owner, so changes made here are seen there.
 */
#include "engine/input/keyboard_input.h"

#include <algorithm>
#include <cmath>

#include "engine/enabled_component.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/keyboard_play.h"
#include "engine/input/menu_key.h"
#include "engine/input/overlay_press.h"
#include "engine/input/text_editing.h"
#include "engine/input/widget_press.h"
#include "engine/runtime.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace engine {

namespace {

// The arrows cross a slider's whole range in this many presses.
constexpr float kSliderSteps = 20.0f;

// Held down, Backspace keeps erasing and an arrow keeps a slider moving; no other key acts
// twice for one press.
bool repeats(KeyAction action) {
  return action == KeyAction::Erase || action == KeyAction::Lower || action == KeyAction::Raise;
}

}  // namespace

void KeyboardInput::keyDown(KeyPress key) {
  KeyMeaning meaning = meaningOf(key.key);
  if (overlayTakes(meaning, key.repeated)) return;
  // Comes before the action is chosen, because the choice reads focus_.editing.
  keepEditingValid(focus_, entry_);
  KeyAction action = focus_.editing ? meaning.typing : meaning.playing;
  // Judged on the action for the current mode: held Backspace goes on erasing in a text input. A
  // held Escape that has just closed an overlay does not go on to press back, as its repeats end
  // here.
  if (key.repeated && !repeats(action)) return;
  if (focus_.editing) {
    type(action, key.shift);
  } else {
    // The whole meaning is passed on, since a piece tap also needs its number.
    play(meaning, key.shift);
  }
}

void KeyboardInput::text(std::string_view utf8) {
  if (fullScreenOverlayShows(runtime_)) return;
  typeText(focus_, utf8);
}

bool KeyboardInput::overlayTakes(const KeyMeaning& meaning, bool repeated) {
  if (!fullScreenOverlayShows(runtime_)) return false;
  // The playing action is tested even if a text input has the focus, so Escape closes the overlay
  // first and typing goes on. Other keys, and repeats, are swallowed without effect.
  if (meaning.playing == KeyAction::Back && !repeated) closeFullScreenOverlay(runtime_);
  return true;
}

void KeyboardInput::play(const KeyMeaning& meaning, bool backwards) {
  switch (meaning.playing) {
    case KeyAction::Back:
      runtime_.input().pressBack();
      break;
    case KeyAction::Play:
      // Falls back to the scene when no widget takes the key; Confirm does the same.
      if (!pressFocusedWidget()) playFromKeyboard(runtime_);
      break;
    case KeyAction::TapPiece:
      tapPieceFromKeyboard(runtime_, static_cast<std::size_t>(meaning.piece));
      break;
    case KeyAction::Confirm:
      if (!pressFocusedWidget()) confirmFromKeyboard(runtime_);
      break;
    case KeyAction::TakeAll:
      takeAllFromKeyboard(runtime_);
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
    case KeyAction::Menu:
      pressMenuFromKeyboard(runtime_);
      break;
    case KeyAction::None:
    case KeyAction::StopTyping:
    case KeyAction::Erase:
      break;
  }
}

void KeyboardInput::type(KeyAction action, bool backwards) {
  if (action == KeyAction::StopTyping) stopEditing(focus_, entry_);
  if (action == KeyAction::Erase) eraseCharacter(focus_);
  if (action == KeyAction::NextWidget) moveFocus(!backwards);
}

// The way on starts from the input being typed into, so its typing ends only once the way is
// found.
void KeyboardInput::moveFocus(bool forwards) {
  SceneObject* widget = moveKeyboardFocus(runtime_, focus_, forwards);
  // Runs even when no widget was found, so Tab always ends the current typing.
  stopEditing(focus_, entry_);
  if (widget != nullptr && enabledOn<TextInput>(*widget) != nullptr)
    startEditing(focus_, entry_, *widget);
}

bool KeyboardInput::pressFocusedWidget() {
  SceneObject* widget = focusedWidget(runtime_, focus_);
  // False tells the caller to play the scene with this key instead.
  if (widget == nullptr || keyboardPlayKeepsTheKeys(runtime_, *widget)) return false;
  pressWidget(focus_, entry_, *widget);
  return true;
}

// A slider that takes whole numbers moves at least one a step.
void KeyboardInput::stepFocusedSlider(float direction) {
  SceneObject* widget = focusedWidget(runtime_, focus_);
  auto* slider = widget != nullptr ? enabledOn<Slider>(*widget) : nullptr;
  if (slider == nullptr) return;
  float step = (slider->maxValue - slider->minValue) / kSliderSteps;
  // A range of 0 to 4 gives 0.2, which rounds to 0 and would never move the slider, so it becomes
  // 1; 0 to 100 gives 5.
  if (slider->wholeNumbers) step = std::max(1.0f, std::round(step));
  runtime_.slide(*slider, slider->value() + direction * step);
}

}  // namespace engine
