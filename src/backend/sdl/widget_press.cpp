/*
 * Routes a press by component: a button comes before a text input on the same object, and other
 * widgets ignore it.
 */
#include "backend/sdl/widget_press.h"

#include "backend/sdl/text_editing.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace desktop {

void pressWidget(engine::UiFocus& focus, engine::SceneObject& widget) {
  if (auto* button = widget.get<engine::Button>()) {
    button->press();
  } else if (widget.get<engine::TextInput>() != nullptr) {
    startEditing(focus, widget);
  }
}

}  // namespace desktop
