/*
 * Finds parts of the wallet display by child name; the child, and the burst's ParticleEffect, must
 * already exist.
 */
#include "menus/wallet_counter_parts.h"

namespace wallet_counter_parts {

engine::ParticleEffect& payoutEffect(const engine::SceneObject& counterNumber) {
  return *counterNumber.findChild(kPayoutEffect)->get<engine::ParticleEffect>();
}

engine::SceneObject& earnedPanel(const engine::SceneObject& earnedPopUp) {
  return *earnedPopUp.findChild(kEarnedPanel);
}

}  // namespace wallet_counter_parts
