#pragma once

#include "engine/input/ui_focus.h"

namespace desktop {

// What a click, or Enter on the widget Tab moved to, does: a button is pressed and a text input
// takes the typing; a slider moves by other means.
void pressWidget(engine::UiFocus& focus, engine::SceneObject& widget);

}  // namespace desktop
