/*
 * Exposes the row's set value through the engine's member description.
 */
#include "game/rules/combo_pair_score_set_script.h"

void ComboPairScoreSetScript::describe(engine::Members& members) {
  members.field(MEMBER(ComboPairScoreValue));
}
