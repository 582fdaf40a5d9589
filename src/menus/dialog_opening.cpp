/*
 * Switches a dialog on and drives its DialogeOnOff flags, which both functions reach through
 * animatedBy; a dialog lacking either component is opened without any flag, and close leaves it
 * untouched.
 */
#include "menus/dialog_opening.h"

#include "engine/animator.h"
#include "presentation/dialoge_on_off.h"

namespace dialog_opening {

DialogeOnOff* animatedBy(engine::SceneObject& dialog) {
  if (dialog.get<engine::Animator>() == nullptr) return nullptr;
  return dialog.get<DialogeOnOff>();
}

void open(engine::SceneObject& dialog) {
  dialog.setActive(true);
  if (DialogeOnOff* flags = animatedBy(dialog)) flags->SetBoolValue1(true);
}

void close(engine::SceneObject& dialog) {
  if (DialogeOnOff* flags = animatedBy(dialog)) {
    flags->SetBoolValue1(false);
    flags->SetBoolValue2(true);
  }
}

}  // namespace dialog_opening
