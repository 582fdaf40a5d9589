/*
 * Ties scene names to the functions that build them, menu scenes first, then the gameplay.
 */
#include "scenes/scene_catalog.h"

#include "engine/runtime.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scenes.h"

namespace scenes {

void registerScenes(engine::Runtime& runtime) {
  registerMenuScenes(runtime);
  runtime.registerScene("GAMEPLAY", buildGameplay);
}

}  // namespace scenes
