#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "game/match/dice_draws.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/state/app_controller.h"
#include "game/state/run_state.h"
#include "menus/ui_controller.h"
#include "scenes/scene_catalog.h"

// The real match scene, driven the way a player drives it: taps on the cup and the dice,
// presses of the collect button, and time passing. The app state starts fresh for every test.
class MatchScene : public ::testing::Test {
 protected:
  // Settling never takes longer than a turn's slowest step, with room to spare.
  static constexpr double kSettleLimit = 30.0;

  MatchScene() {
    resetRunState();
    scenes::registerScenes(runtime);
  }
  ~MatchScene() override { resetRunState(); }

  void load(AppController::GamePlayMode mode, std::vector<int> firstTurnDraw = {}) {
    AppController::gamePlayMode = mode;
    runtime.random().feed(engine::kAnyDraw, firstTurnDraw);
    runtime.loadSceneNow("GAMEPLAY");
    runtime.frame();
  }

  GameManager& match() { return *runtime.findComponent<GameManager>(); }
  UI_Controller& hud() { return *runtime.findComponent<UI_Controller>(); }

  void settle() {
    const double until = runtime.clock().now() + kSettleLimit;
    while (runtime.busy() && runtime.clock().now() < until) runtime.frame();
    ASSERT_FALSE(runtime.busy());
  }

  void tap(engine::SceneObject& object) { runtime.pointerRelease(object); }
  void tapCup() { tap(match().farkleDustBinController->object()); }
  void tapDie(std::size_t die) { tap(*match().RollDicesArr[die]); }

  // A throw of the cup with chosen faces, left to land and be looked at.
  void throwDice(std::vector<int> faces) {
    runtime.random().feed(kDieFaceDraw, faces);
    tapCup();
    settle();
  }

  void bank() {
    match().CollectScoreBtn->get<engine::Button>()->press();
    settle();
  }

  // A turn of three ones, 1000 points, banked.
  void bankThreeOnes() {
    throwDice({0, 0, 0, 1, 2, 3});
    for (std::size_t die : {0u, 1u, 2u}) tapDie(die);
    bank();
  }

  // Any field of the match controller by name, as scripts read it.
  std::string field(std::string_view name) {
    return engine::toScriptText(match().members().findField(name)->read());
  }
  void setField(std::string_view name, std::string_view value) {
    ASSERT_TRUE(match().members().findField(name)->write(value)) << name;
  }

  bool logged(std::string_view line) const {
    for (const std::string& written : runtime.log().lines()) {
      if (written == line) return true;
    }
    return false;
  }

  engine::Runtime runtime;
};
