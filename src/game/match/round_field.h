#pragma once

#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

// A round's field on a player's score sheet as the match scene builds it: the round's score, its
// number, the marks of the powers used in it, and the marker that shows and pulses for the round
// being played.
namespace round_field {

inline constexpr const char* kScore = "Score";
inline constexpr const char* kRound = "Round";
inline constexpr const char* kMarks = "Marks";
inline constexpr const char* kMarker = "RoundMarker";

engine::TextLabel& score(const engine::SceneObject& field);
engine::TextLabel& marks(const engine::SceneObject& field);
engine::SceneObject& marker(const engine::SceneObject& field);

}  // namespace round_field
