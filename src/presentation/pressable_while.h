#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/liveness.h"

namespace engine {
class Button;
}  // namespace engine

// A button that is pressable exactly while a condition of the game holds, looked at every frame,
// for a button whose state follows from the game rather than from the moments that change it.
class PressableWhile : public engine::Component {
 public:
  std::string_view typeName() const override { return "PressableWhile"; }
  void onEnable() override;
  void update() override;

  std::function<bool()> condition;

 private:
  void follow();

  // Found once rather than looked up among the object's components every frame.
  engine::WeakRef<engine::Button> button_;
};

// Buttons held back while a condition of the game holds (the other player's turn), looked at
// every frame: they look and act as buttons that cannot be pressed, whatever state the game
// keeps in them.
class HeldBackWhile : public engine::Component {
 public:
  std::string_view typeName() const override { return "HeldBackWhile"; }
  void update() override;

  std::function<bool()> condition;
  std::vector<engine::Button*> buttons;
};
