#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {

// A pressable button. A press selects the button's object; the click handlers run only while the
// button is interactable, enabled and active in the hierarchy.
class Button : public Component {
 public:
  std::string_view typeName() const override { return "Button"; }

  bool interactable = true;
  // Held back by its owner for a while (another player's turn): drawn, pressed and reached by
  // the keyboard as a button that cannot be pressed, while `interactable` keeps the state the
  // game gives it.
  bool heldBack = false;
  std::vector<std::function<void()>> onClick;
  // Pointer-over and pointer-leave handlers, for the hover effects of the desktop.
  std::vector<std::function<void()>> onPointerEnter;
  std::vector<std::function<void()>> onPointerExit;

  bool pressable() const { return interactable && !heldBack; }
  // A player's press comes through Runtime::press.
  void press();
};

}  // namespace engine
