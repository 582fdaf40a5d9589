#pragma once

#include "engine/math.h"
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

// Where the match puts the column of a player's fields from the sixth round on, to scroll the
// later rounds into view. A column that shows all ten rounds stands there from the start, so the
// move changes nothing a player sees.
inline constexpr engine::Vec3 kScrolledColumn{0.0f, 60.0f, 0.0f};

engine::TextLabel& score(const engine::SceneObject& field);
engine::TextLabel& marks(const engine::SceneObject& field);
engine::SceneObject& marker(const engine::SceneObject& field);

}  // namespace round_field
