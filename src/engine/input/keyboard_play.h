#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"

namespace engine {

class Runtime;

// The objects of a scene that the keyboard plays, as the scene's builder names them: Space
// releases on the play target, a digit on that piece among those on the table (active), counted
// from the left of the screen, Enter presses the confirm button and A the take-all button. Each
// does nothing where a finger could not act: an object that is inactive, a collider that is off,
// a button that cannot be pressed, anything a dialog or the screen overlay covers.
class KeyboardPlay : public Component {
 public:
  std::string_view typeName() const override { return "KeyboardPlay"; }

  WeakRef<SceneObject> playTarget;
  std::vector<WeakRef<SceneObject>> pieces;
  WeakRef<SceneObject> confirmButton;
  WeakRef<SceneObject> takeAllButton;
};

// The keys' play in the runtime's scene; nothing where no scene says what the keys reach.
void playFromKeyboard(Runtime& runtime);
void tapPieceFromKeyboard(Runtime& runtime, std::size_t place);
void confirmFromKeyboard(Runtime& runtime);
void takeAllFromKeyboard(Runtime& runtime);

// Whether Space and Enter play the scene even though Tab moved the focus to that widget: in a
// scene the keyboard plays they always do, so a focused button is never pressed by the throw
// key, unless the widget belongs to something laid over the play target (a dialog over the
// table), whose buttons they press.
bool keyboardPlayKeepsTheKeys(const Runtime& runtime, const SceneObject& focused);

}  // namespace engine
