#pragma once

#include "engine/input/ui_focus.h"

namespace engine {

class Runtime;

// The keyboard's way through the widgets: Tab moves the focus to the next button that can be
// pressed, slider or text input, in the order the interface is drawn, and round again; Shift-Tab
// goes back. The keyboard reaches only what a finger could: a widget covered at its centre (by a
// dialog's panel, the screen overlay) is passed over. The way on starts from the widget focused, or
// else from the text input being typed into. Answers the widget focused now, if any.
SceneObject* moveKeyboardFocus(const Runtime& runtime, UiFocus& focus, bool forwards);

// The widget the focus is on, while the keyboard can still reach it; null otherwise.
SceneObject* focusedWidget(const Runtime& runtime, const UiFocus& focus);

// Whether a finger at the widget's centre would land on the widget, and not on a dialog or the
// screen overlay laid over it.
bool reachableWidget(const Runtime& runtime, const SceneObject& widget);

}  // namespace engine
