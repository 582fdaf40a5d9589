#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "game/state/app_controller.h"
#include "scenes/scene_catalog.h"

// What one frame of the runtime costs, and the two questions the frame loops ask between frames
// (is anything still to happen, and when): on the real match table, whose cost includes the
// game's own updates, and on a plain tree of the same size that shows the engine's walks alone.

namespace {

// A component that does nothing, so a frame of the plain tree costs only the engine's walks.
class Idle : public engine::Component {
 public:
  std::string_view typeName() const override { return "Idle"; }
};

// The table's size in round figures: rows of slots, a few components each, some rows switched
// off the way the table hides its dialogs.
constexpr int kRows = 40;
constexpr int kSlotsPerRow = 8;
constexpr int kComponentsPerSlot = 3;
constexpr int kEveryNthRowHidden = 5;

void buildPlainTree(engine::Runtime& runtime) {
  for (int row = 0; row < kRows; ++row) {
    engine::SceneObject& rowObject = runtime.createObject("Row" + std::to_string(row));
    rowObject.add<Idle>();
    for (int slot = 0; slot < kSlotsPerRow; ++slot) {
      engine::SceneObject& slotObject = rowObject.addChild("Slot" + std::to_string(slot));
      for (int c = 0; c < kComponentsPerSlot; ++c) slotObject.add<Idle>();
    }
    if (row % kEveryNthRowHidden == 0) rowObject.setActive(false);
  }
}

// The match against the computer, loaded and past its first frame, waiting for player 1.
std::unique_ptr<engine::Runtime> matchTable() {
  auto runtime = std::make_unique<engine::Runtime>();
  AppController::reset();
  AppController::gamePlayMode = AppController::GamePlayMode::VsCOMPUTER;
  scenes::registerScenes(*runtime);
  runtime->loadSceneNow("GAMEPLAY");
  runtime->frame();
  return runtime;
}

std::unique_ptr<engine::Runtime> plainTree() {
  auto runtime = std::make_unique<engine::Runtime>();
  buildPlainTree(*runtime);
  runtime->frame();
  return runtime;
}

void countTree(benchmark::State& state, const engine::Runtime& runtime) {
  std::size_t objects = 0;
  std::size_t components = 0;
  runtime.forEachObject([&](engine::SceneObject& o) {
    ++objects;
    components += o.components().size();
  });
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["components"] = static_cast<double>(components);
}

template <std::unique_ptr<engine::Runtime> (*build)()>
void frame(benchmark::State& state) {
  auto runtime = build();
  countTree(state, *runtime);
  for (auto _ : state) runtime->frame();
}

template <std::unique_ptr<engine::Runtime> (*build)()>
void busy(benchmark::State& state) {
  auto runtime = build();
  for (auto _ : state) benchmark::DoNotOptimize(runtime->busy());
}

template <std::unique_ptr<engine::Runtime> (*build)()>
void nextEventIn(benchmark::State& state) {
  auto runtime = build();
  for (auto _ : state) benchmark::DoNotOptimize(runtime->nextEventIn());
}

}  // namespace

BENCHMARK(frame<matchTable>)->Unit(benchmark::kMicrosecond);
BENCHMARK(busy<matchTable>)->Unit(benchmark::kMicrosecond);
BENCHMARK(nextEventIn<matchTable>)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame<plainTree>)->Unit(benchmark::kMicrosecond);
BENCHMARK(busy<plainTree>)->Unit(benchmark::kMicrosecond);
BENCHMARK(nextEventIn<plainTree>)->Unit(benchmark::kMicrosecond);
