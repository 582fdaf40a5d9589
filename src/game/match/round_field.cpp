/*
 * Finds the parts of a round's field by child name; each named child, and the label on it, must
 * exist.
 */
#include "game/match/round_field.h"

namespace round_field {

engine::TextLabel& score(const engine::SceneObject& field) {
  return *field.findChild(kScore)->get<engine::TextLabel>();
}

engine::TextLabel& marks(const engine::SceneObject& field) {
  return *field.findChild(kMarks)->get<engine::TextLabel>();
}

engine::SceneObject& marker(const engine::SceneObject& field) { return *field.findChild(kMarker); }

}  // namespace round_field
