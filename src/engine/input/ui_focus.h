#pragma once

#include "engine/liveness.h"
#include "engine/scene_object.h"

namespace engine {

// What the player is pointing at, holding, has moved to with Tab, or is typing into: the input
// keeps it up to date and the drawing shows it. Every reference reads as empty once its object
// is gone.
struct UiFocus {
  WeakRef<SceneObject> hovered;   // the button under the pointer
  WeakRef<SceneObject> pressed;   // the button held down, the pointer over it
  WeakRef<SceneObject> keyboard;  // the button Tab moved to
  WeakRef<SceneObject> editing;   // the text input being typed into
};

}  // namespace engine
