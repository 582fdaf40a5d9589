#pragma once

#include "engine/particle_effect.h"
#include "engine/scene_object.h"

// The parts of the bet screens' wallet display that the menu controller finds again, by the names
// the bet screens give them: the burst on a counter's number that marks a payout, and the panel of
// the pop-up that reports it.
namespace wallet_counter_parts {

// Child of a counter's number.
inline constexpr const char* kPayoutEffect = "PayoutEffect";
// Child of the earned pop-up.
inline constexpr const char* kEarnedPanel = "Panel";

engine::ParticleEffect& payoutEffect(const engine::SceneObject& counterNumber);
engine::SceneObject& earnedPanel(const engine::SceneObject& earnedPopUp);

}  // namespace wallet_counter_parts
