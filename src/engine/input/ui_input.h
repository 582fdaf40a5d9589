#pragma once

#include "engine/input/keyboard_input.h"
#include "engine/input/pointer_input.h"
#include "engine/input/text_editing.h"
#include "engine/input/ui_focus.h"

namespace engine {

class Runtime;

// A player's input as a backend hands it over, in the engine's terms: one pointer's gestures in
// screen pixels (a mouse, or the first finger down), keys by what they mean, and typed text.
// The backend turns its own events into these calls, calls afterFrame after each of the
// runtime's frames, and draws with the focus.
class UiInput {
 public:
  UiInput(Runtime& runtime, TextEntry& entry)
      : entry_(entry), pointer_(runtime, focus_, entry), keyboard_(runtime, focus_, entry) {}
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;

  PointerInput& pointer() { return pointer_; }
  KeyboardInput& keyboard() { return keyboard_; }
  const UiFocus& focus() const { return focus_; }

  // What the input holds may have gone or moved in the frame.
  void afterFrame() {
    keepEditingValid(focus_, entry_);
    pointer_.refresh();
  }

 private:
  TextEntry& entry_;
  UiFocus focus_;
  PointerInput pointer_;
  KeyboardInput keyboard_;
};

}  // namespace engine
