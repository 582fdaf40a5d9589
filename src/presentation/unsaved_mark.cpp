/*
 * Asks the settings store about the watched prefixes on enabling and on each update, and switches
 * the mark to match.
 */
#include "presentation/unsaved_mark.h"

#include <algorithm>

#include "engine/members.h"
#include "engine/runtime.h"

void UnsavedMark::describe(engine::Members& members) { members.field(MEMBER(mark)); }

void UnsavedMark::onEnable() { showWhetherSaved(); }

void UnsavedMark::update() { showWhetherSaved(); }

void UnsavedMark::showWhetherSaved() {
  if (mark == nullptr) return;
  const engine::SettingsStore& settings = runtime().settings();
  // One unsaved prefix is enough; with no prefixes the result is false and the mark goes off.
  const bool unsaved = std::any_of(keyPrefixes.begin(), keyPrefixes.end(),
                                   [&](auto prefix) { return settings.unsavedUnder(prefix); });
  if (mark->activeSelf() != unsaved) mark->setActive(unsaved);
}
