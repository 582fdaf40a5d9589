#pragma once

#include <optional>

#include "engine/input/ui_focus.h"
#include "engine/render/screen_space.h"

namespace engine {
class Runtime;
}

namespace desktop {

// A mouse, or one finger, on the game. The pointer hovers buttons (their enter and exit
// handlers run), a press and a release on the same button click it, a text input clicked takes
// the focus, a slider follows the pointer from the press to the release, and a press and a
// release on the world give the collider under the release its pointer release. What the
// interface covers, it keeps from the world; the adverts lie over both and take every press on
// them (see advert_overlay.h).
class PointerInput {
 public:
  PointerInput(engine::Runtime& runtime, engine::UiFocus& focus)
      : runtime_(runtime), focus_(focus) {}

  void move(engine::ScreenPoint at);
  void down(engine::ScreenPoint at);
  void up(engine::ScreenPoint at);
  // The pointer left the window, or the finger was lifted: nothing is hovered any more.
  void leave();
  // The interface may have changed under a pointer that stayed where it was.
  void refresh();

 private:
  // Where the press went, which decides what its release may do.
  enum class Gesture { None, OnWidget, OnInterface, OnWorld };

  void hover(engine::SceneObject* button);
  void drag(engine::ScreenPoint at);
  void showPressed();

  engine::Runtime& runtime_;
  engine::UiFocus& focus_;
  std::optional<engine::ScreenPoint> at_;
  Gesture gesture_ = Gesture::None;
  engine::WeakRef<engine::SceneObject> held_;  // the widget pressed
};

}  // namespace desktop
