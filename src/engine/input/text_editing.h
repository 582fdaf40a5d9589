#pragma once

#include <string_view>

#include "engine/input/ui_focus.h"

namespace engine {

// A platform's way of taking typed text, on exactly while a text input has the focus: SDL sends
// typed text (UTF-8, composed by the system's input method) only while its text input is on, and
// on screens without keys that also brings up the on-screen keyboard.
class TextEntry {
 public:
  virtual ~TextEntry() = default;
  virtual void start() = 0;
  // Asked for whenever no text input has the focus, as the platform may have turned its entry
  // on by itself: nothing to do when it is off.
  virtual void stop() = 0;
};

// Typing into text inputs.

void startEditing(UiFocus& focus, TextEntry& entry, SceneObject& input);
void stopEditing(UiFocus& focus, TextEntry& entry);
// Drops the focus of an input that is gone, hidden or disabled.
void keepEditingValid(UiFocus& focus, TextEntry& entry);

// Both run the input's change handlers, as typing does.
void typeText(const UiFocus& focus, std::string_view utf8);
void eraseCharacter(const UiFocus& focus);

}  // namespace engine
