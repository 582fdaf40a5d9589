#pragma once

#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

// The parts of the match's heads-up display that the menu controller finds again, by the names
// the match scene gives them: each player's avatar frame with its turn glow, the name plates with
// the computer's own plate inside, and the pop-up alert with its text.
namespace hud_parts {

// Child of an avatar frame: lit while that player moves.
inline constexpr const char* kTurnGlow = "Glow";
// Child of a name plate: the computer mode's plate, shown in place of the plate's own picture.
inline constexpr const char* kComputerPlate = "ComputerPlate";
// Child of the pop-up alert: its message.
inline constexpr const char* kAlertText = "Text";
// Child of a balance in a game-over dialog: what the result changed ("+20 CHIPS").
inline constexpr const char* kBalanceChange = "Change";

engine::SceneObject& turnGlow(const engine::SceneObject& avatarFrame);
engine::SceneObject& computerPlate(const engine::SceneObject& namePlate);
engine::TextLabel& alertText(const engine::SceneObject& alert);
engine::TextLabel& balanceChange(const engine::SceneObject& balance);

}  // namespace hud_parts
