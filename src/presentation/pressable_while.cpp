/*
 * Polls a condition and copies its answer into interactable for one button or heldBack for
 * several.
 */
#include "presentation/pressable_while.h"

#include "engine/scene_object.h"
#include "engine/ui/button.h"

void PressableWhile::onEnable() { follow(); }

void PressableWhile::update() { follow(); }

void PressableWhile::follow() {
  engine::Button* button = button_.get();
  if (button == nullptr) {
    button = object().get<engine::Button>();
    button_ = button;
  }
  // An unset condition leaves the button as it is, since calling an empty std::function throws.
  if (button != nullptr && condition) button->interactable = condition();
}

void HeldBackWhile::update() {
  if (!condition) return;
  const bool held = condition();
  for (engine::Button* button : buttons) button->heldBack = held;
}
