#include <benchmark/benchmark.h>

#include <memory>

#include "engine/headless.h"
#include "engine/runtime.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"
#include "scenes/scene_catalog.h"

// What `farkle simulate` pays between two matches: the match table built, woken and started in its
// first frame, then let go when the next scene loads. An empty scene stands for the next one, so
// the figure is the table's alone; its frame lets the sequences the table started go too.

namespace {

constexpr const char* kEmptyScene = "Empty";

void matchSceneBuiltAndUnloaded(benchmark::State& state) {
  engine::Runtime runtime;
  AppController::reset();
  AppController::gamePlayMode = AppController::GamePlayMode::VsCOMPUTER;
  AppController::powerChipsSerive = AppController::PowerChipsSerive::PowerChips_SerivceOnn;
  scenes::registerScenes(runtime);
  runtime.registerScene(kEmptyScene, [](engine::Runtime&) {});
  runtime.useAudio(
      std::make_unique<engine::HeadlessAudio>(engine::HeadlessAudio::Record::Forgotten));
  for (auto _ : state) {
    runtime.loadSceneNow(UI_Controller::kGamePlayScene);
    runtime.frame();
    runtime.loadSceneNow(kEmptyScene);
    runtime.frame();
  }
}

}  // namespace

BENCHMARK(matchSceneBuiltAndUnloaded)->Unit(benchmark::kMicrosecond);
