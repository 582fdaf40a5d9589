#pragma once

#include <functional>

#include "engine/component.h"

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
};
