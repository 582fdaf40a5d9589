#pragma once

#include "engine/input/text_editing.h"

namespace engine {

// What a click, or Enter on the widget Tab moved to, does: a button is pressed and a text input
// takes the typing; a slider moves by other means.
void pressWidget(UiFocus& focus, TextEntry& entry, SceneObject& widget);

}  // namespace engine
