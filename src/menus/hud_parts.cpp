/*
 * Looks up named children of the match display and returns them as references; the children, and
 * the TextLabel on the two text parts, must exist, because the results are dereferenced at once.
 */
#include "menus/hud_parts.h"

namespace hud_parts {

engine::SceneObject& turnGlow(const engine::SceneObject& avatarFrame) {
  return *avatarFrame.findChild(kTurnGlow);
}

engine::SceneObject& computerPlate(const engine::SceneObject& namePlate) {
  return *namePlate.findChild(kComputerPlate);
}

engine::TextLabel& alertText(const engine::SceneObject& alert) {
  return *alert.findChild(kAlertText)->get<engine::TextLabel>();
}

engine::TextLabel& balanceChange(const engine::SceneObject& balance) {
  return *balance.findChild(kBalanceChange)->get<engine::TextLabel>();
}

}  // namespace hud_parts
