/*
 * Readies a runtime step by step: run state, settings and package id are set before the scenes are
 * registered.
 */
#include "app/script/game_setup.h"

#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "game/state/run_state.h"
#include "presentation/app_links.h"
#include "scenes/scene_catalog.h"

namespace script {

void prepareGame(engine::Runtime& runtime, std::unique_ptr<engine::SettingsStore> settings) {
  resetRunState();
  // The caller's pointer is moved from here.
  runtime.useSettings(std::move(settings));
  runtime.application().setPackageId(std::string(app_links::kPackageId));
  scenes::registerScenes(runtime);
}

}  // namespace script
