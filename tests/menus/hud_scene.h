#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "game/state/run_state.h"
#include "menus/ui_controller.h"
#include "scenes/gameplay_hud.h"

// A match scene that holds the heads-up display alone, so the controller's match side can be
// driven without playing a match. The app state starts fresh for every test.
class HudScene {
 public:
  HudScene() { resetRunState(); }
  ~HudScene() { resetRunState(); }
  HudScene(const HudScene&) = delete;
  HudScene& operator=(const HudScene&) = delete;

  // Builds and loads the scene in the app state's mode; `beforeAwake` may touch the built
  // objects before the controller is created, as a scene file's own values would.
  UI_Controller& load(std::function<void(UI_Controller&)> beforeAwake = {}) {
    runtime.registerScene("GAMEPLAY", [this, beforeAwake](engine::Runtime& r) {
      engine::SceneObject& canvas = r.createObject("Canvas");
      canvas.add<engine::Canvas>();
      ui = &scenes::buildGameplayHud(r, canvas);
      if (beforeAwake) beforeAwake(*ui);
    });
    runtime.loadSceneNow("GAMEPLAY");
    return *ui;
  }

  // Clip names played since the last call.
  std::vector<std::string> soundsPlayed() {
    const auto& played = dynamic_cast<engine::HeadlessAudio&>(runtime.audio()).played();
    std::vector<std::string> names;
    for (std::size_t i = heard_; i < played.size(); ++i) names.push_back(played[i].clip);
    heard_ = played.size();
    return names;
  }

  void advance(double seconds) {
    double until = runtime.clock().now() + seconds;
    while (runtime.clock().now() < until - engine::Clock::kEpsilon) runtime.frame();
  }

  engine::Runtime runtime;
  UI_Controller* ui = nullptr;

 private:
  std::size_t heard_ = 0;
};
