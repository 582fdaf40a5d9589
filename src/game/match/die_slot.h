#pragma once

#include "engine/scene_object.h"

// A die slot of a board row as the match scene builds it: the die's picture on the slot itself,
// and under it the score tag with its arrow and the points the die earns.
namespace die_slot {

inline constexpr const char* kScoreTag = "ScoreTag";
inline constexpr const char* kArrow = "Arrow";
// The score tag's text; it may show while the tag's plate is hidden.
inline constexpr const char* kPoints = "Points";

engine::SceneObject& scoreTag(const engine::SceneObject& slot);
engine::SceneObject& points(const engine::SceneObject& slot);
// The points of a score tag already found: every tap scores every die of the row.
engine::SceneObject& pointsOf(const engine::SceneObject& scoreTag);

}  // namespace die_slot
