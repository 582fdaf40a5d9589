/*
 * Switches the dialog's object on and off directly, or passes flags to its animator. The two flags
 * are independent: setting one does not clear the other, so a caller that needs both changed sets
 * both.
 */
#include "presentation/dialoge_on_off.h"

#include "engine/animator.h"
#include "engine/scene_object.h"

void DialogeOnOff::describe(engine::Members& members) {
  members.operation("GetActiveSelf", this, &DialogeOnOff::GetActiveSelf)
      .operation("GetDeActiveSelf", this, &DialogeOnOff::GetDeActiveSelf);
}

void DialogeOnOff::GetActiveSelf() { object().setActive(true); }

void DialogeOnOff::GetDeActiveSelf() { object().setActive(false); }

void DialogeOnOff::SetBoolValue1(bool IsActive) { setFlag(kOpenFlag, IsActive); }

void DialogeOnOff::SetBoolValue2(bool IsActive) { setFlag(kCloseFlag, IsActive); }

void DialogeOnOff::setFlag(const std::string& flag, bool value) {
  if (auto* animator = object().get<engine::Animator>()) animator->setBool(flag, value);
}
