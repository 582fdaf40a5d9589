/*
 * Tries the button first, so an object carrying both a button and a text input is pressed and
 * doesn't take the typing.
 */
#include "engine/input/widget_press.h"

#include "engine/input/text_editing.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace engine {

void pressWidget(UiFocus& focus, TextEntry& entry, SceneObject& widget) {
  if (auto* button = widget.get<Button>()) {
    button->runtime().press(*button);
  } else if (widget.get<TextInput>() != nullptr) {
    startEditing(focus, entry, widget);
  }
}

}  // namespace engine
