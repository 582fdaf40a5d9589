/*
 * Finds a slot's score tag and points by child name; both must exist, as the results are
 * dereferenced at once.
 */
#include "game/match/die_slot.h"

namespace die_slot {

engine::SceneObject& scoreTag(const engine::SceneObject& slot) {
  return *slot.findChild(kScoreTag);
}

engine::SceneObject& points(const engine::SceneObject& slot) { return pointsOf(scoreTag(slot)); }

engine::SceneObject& pointsOf(const engine::SceneObject& scoreTag) {
  return *scoreTag.findChild(kPoints);
}

}  // namespace die_slot
