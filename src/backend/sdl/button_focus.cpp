/*
 * Finds the keyboard's place among the buttons by rebuilding the list of pressable ones from the
 * current layout on each call. UiFocus holds only the focused object, not an index, so buttons may
 * come and go between key presses.
 */
#include "backend/sdl/button_focus.h"

#include <algorithm>
#include <vector>

#include "backend/sdl/ui_layout.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace desktop {

namespace {

bool pressable(const engine::SceneObject& object) {
  const auto* button = object.get<engine::Button>();
  return button != nullptr && button->interactable && button->enabled();
}

std::vector<engine::SceneObject*> pressableButtons(const engine::Runtime& runtime) {
  std::vector<engine::SceneObject*> buttons;
  for (const UiElement& element : layoutUi(runtime)) {
    if (pressable(*element.object)) buttons.push_back(element.object);
  }
  return buttons;
}

}  // namespace

void moveButtonFocus(const engine::Runtime& runtime, UiFocus& focus, bool forwards) {
  std::vector<engine::SceneObject*> buttons = pressableButtons(runtime);
  if (buttons.empty()) {
    focus.keyboard.reset();
    return;
  }
  auto current = std::find(buttons.begin(), buttons.end(), focus.keyboard.get());
  auto count = static_cast<std::ptrdiff_t>(buttons.size());
  std::ptrdiff_t index = 0;
  if (current != buttons.end()) {
    // Stepping back adds count - 1 rather than subtracting 1, as % would give a negative index:
    // with 3 buttons, going back from 0 gives (0 + 2) % 3 = 2.
    index = (current - buttons.begin() + (forwards ? 1 : count - 1)) % count;
  } else if (!forwards) {
    // With no focus yet, or one no longer in the list, going back starts at the last button and
    // going forwards at the first.
    index = count - 1;
  }
  focus.keyboard = buttons[static_cast<std::size_t>(index)];
}

engine::SceneObject* focusedButton(const engine::Runtime& runtime, const UiFocus& focus) {
  engine::SceneObject* object = focus.keyboard.get();
  if (object == nullptr) return nullptr;
  std::vector<engine::SceneObject*> buttons = pressableButtons(runtime);
  // The object may still exist but be disabled or no longer laid out, so it is looked up again.
  return std::find(buttons.begin(), buttons.end(), object) != buttons.end() ? object : nullptr;
}

}  // namespace desktop
