#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/headless.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/state/run_state.h"
#include "menus/ui_controller.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scenes.h"

// The menu scenes and the match, driven the way a player drives them: presses on buttons found
// by name, and time passing. The app state starts fresh for every test.
class MenuScenes : public ::testing::Test {
 protected:
  MenuScenes() {
    resetRunState();
    scenes::registerMenuScenes(runtime);
    runtime.registerScene("GAMEPLAY", scenes::buildGameplay);
  }
  ~MenuScenes() override { resetRunState(); }

  // Loads the scene and runs its first frame.
  void enter(const char* scene) {
    runtime.loadSceneNow(scene);
    runtime.frame();
  }

  void press(std::string_view name) {
    engine::SceneObject* object = runtime.find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_NE(object->get<engine::Button>(), nullptr) << name;
    object->get<engine::Button>()->press();
  }

  void advance(double seconds) {
    double until = runtime.clock().now() + seconds;
    while (runtime.clock().now() < until - engine::Clock::kEpsilon) runtime.frame();
  }

  UI_Controller& ui() { return *runtime.findComponent<UI_Controller>(); }

  template <class T>
  int count() const {
    int found = 0;
    runtime.forEachObject([&](engine::SceneObject& o) { found += o.get<T>() != nullptr ? 1 : 0; });
    return found;
  }

  static std::string pictureOf(const engine::Image* image) {
    return image != nullptr && image->picture ? image->picture->name : "none";
  }

  engine::Runtime runtime;
};
