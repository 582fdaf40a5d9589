#pragma once

#include "engine/liveness.h"
#include "engine/scene_object.h"

namespace desktop {

// What the player is pointing at, holding, has moved to with Tab, or is typing into: the input
// keeps it up to date and the drawing shows it. Every reference reads as empty once its object
// is gone.
struct UiFocus {
  engine::WeakRef<engine::SceneObject> hovered;   // the button under the pointer
  engine::WeakRef<engine::SceneObject> pressed;   // the button held down, the pointer over it
  engine::WeakRef<engine::SceneObject> keyboard;  // the button Tab moved to
  engine::WeakRef<engine::SceneObject> editing;   // the text input being typed into
};

}  // namespace desktop
