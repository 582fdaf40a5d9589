#pragma once

#include "backend/sdl/ui_focus.h"

namespace engine {
class Runtime;
}

namespace desktop {

// The keyboard's way through the buttons: Tab moves the focus to the next button that can be
// pressed, in the order the interface is drawn, and round again; Shift-Tab goes back.
void moveButtonFocus(const engine::Runtime& runtime, UiFocus& focus, bool forwards);

// The button the focus is on, while it is still drawn and can be pressed; null otherwise.
engine::SceneObject* focusedButton(const engine::Runtime& runtime, const UiFocus& focus);

}  // namespace desktop
