#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"

namespace engine {

class Runtime;

// The buttons the menu key (M) presses in a scene that has a menu: the one that opens the menu,
// and those that close what the menu opened. The key presses the first of them that a finger
// could press now (active, pressable and not covered), so the same key opens the menu and,
// while it is open, leaves it again. Where none can be pressed it does nothing.
class MenuKey : public Component {
 public:
  std::string_view typeName() const override { return "MenuKey"; }

  std::vector<WeakRef<SceneObject>> buttons;
};

void pressMenuFromKeyboard(Runtime& runtime);

}  // namespace engine
