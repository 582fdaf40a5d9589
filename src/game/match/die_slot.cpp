#include "game/match/die_slot.h"

namespace die_slot {

engine::SceneObject& scoreTag(const engine::SceneObject& slot) {
  return *slot.findChild(kScoreTag);
}

engine::SceneObject& points(const engine::SceneObject& slot) {
  return *scoreTag(slot).findChild(kPoints);
}

}  // namespace die_slot
