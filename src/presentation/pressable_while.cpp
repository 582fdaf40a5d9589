#include "presentation/pressable_while.h"

#include "engine/scene_object.h"
#include "engine/ui/button.h"

void PressableWhile::onEnable() { follow(); }

void PressableWhile::update() { follow(); }

void PressableWhile::follow() {
  auto* button = object().get<engine::Button>();
  if (button != nullptr && condition) button->interactable = condition();
}

void HeldBackWhile::update() {
  if (!condition) return;
  const bool held = condition();
  for (engine::Button* button : buttons) button->heldBack = held;
}
