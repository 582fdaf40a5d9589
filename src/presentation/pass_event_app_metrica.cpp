/*
 * Reads IsGameOver at the moment the object is enabled, so setting the flag later requests nothing
 * until the next enabling.
 */
#include "presentation/pass_event_app_metrica.h"

#include "ads/ads_call_manager.h"
#include "engine/runtime.h"

void PassEventAppMetrica::describe(engine::Members& members) { members.field(MEMBER(IsGameOver)); }

void PassEventAppMetrica::onEnable() {
  if (IsGameOver) ads::showAdThroughInstance(runtime().log());
}
