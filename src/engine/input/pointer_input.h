#pragma once

#include <optional>

#include "engine/input/text_editing.h"
#include "engine/input/ui_focus.h"
#include "engine/render/screen_space.h"

namespace engine {

class Runtime;

// A mouse, or one finger, on the game. The pointer hovers buttons (their enter and exit
// handlers run), a press and a release on the same button click it, a text input clicked takes
// the focus, a slider follows the pointer from the press to the release, and a press and a
// release on the world give the collider under the release its pointer release. What the
// interface covers, it keeps from the world; the screen overlay lies over both and takes every
// press on it (see overlay_press.h).
class PointerInput {
 public:
  PointerInput(Runtime& runtime, UiFocus& focus, TextEntry& entry)
      : runtime_(runtime), focus_(focus), entry_(entry) {}

  void move(ScreenPoint at);
  void down(ScreenPoint at);
  void up(ScreenPoint at);
  // The pointer left the window, or the finger was lifted: nothing is hovered any more.
  void leave();
  // The interface may have changed under a pointer that stayed where it was.
  void refresh();

 private:
  // Where the press went, which decides what its release may do.
  enum class Gesture { None, OnWidget, OnInterface, OnWorld };

  void hover(SceneObject* button);
  void drag(ScreenPoint at);
  void showPressed();

  Runtime& runtime_;
  UiFocus& focus_;
  TextEntry& entry_;
  std::optional<ScreenPoint> at_;
  Gesture gesture_ = Gesture::None;
  WeakRef<SceneObject> held_;  // the widget pressed
};

}  // namespace engine
