/*
 * Walks the buttons listed in the scene's MenuKey component in order, skipping entries that are
 * gone or fail a test, and hands the first one left to the runtime.
 */
#include "engine/input/menu_key.h"

#include "engine/input/keyboard_focus.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace engine {

void pressMenuFromKeyboard(Runtime& runtime) {
  const auto* menu = runtime.findComponent<MenuKey>();
  if (menu == nullptr) return;
  for (const WeakRef<SceneObject>& ref : menu->buttons) {
    SceneObject* object = ref.get();
    if (object == nullptr || !object->activeInHierarchy()) continue;
    auto* button = object->get<Button>();
    if (button == nullptr || !button->interactable || !reachableWidget(runtime, *object)) continue;
    runtime.press(*button);
    // One key press sets off one button: going on could press a closing button that the press
    // above has just made reachable.
    return;
  }
}

}  // namespace engine
