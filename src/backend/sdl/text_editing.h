#pragma once

#include <string_view>

#include "engine/input/ui_focus.h"

namespace desktop {

// Typing into text inputs. SDL sends typed text (UTF-8, composed by the system's input method)
// only while its text input is on, and on screens without keys that also brings up the on-screen
// keyboard, so it is on exactly while a text input has the focus.

void startEditing(engine::UiFocus& focus, engine::SceneObject& input);
void stopEditing(engine::UiFocus& focus);
// Drops the focus of an input that is gone, hidden or disabled.
void keepEditingValid(engine::UiFocus& focus);

// Both run the input's change handlers, as typing does.
void typeText(const engine::UiFocus& focus, std::string_view utf8);
void eraseCharacter(const engine::UiFocus& focus);

}  // namespace desktop
