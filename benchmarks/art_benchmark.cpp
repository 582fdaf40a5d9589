#include <benchmark/benchmark.h>

#include "art/dice_pictures.h"
#include "art/hand_pictures.h"
#include "art/hud_pictures.h"
#include "art/menu_pictures.h"
#include "art/sound_clips.h"
#include "art/table_pictures.h"

// Every process that loads a match draws its pictures once, tests included, so drawing them is
// start-up time. Each run draws a fresh set; the game keeps the first one it draws.
namespace {

void BM_DrawDicePictures(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::drawDicePictures());
}
BENCHMARK(BM_DrawDicePictures)->Unit(benchmark::kMillisecond);

void BM_DrawTablePictures(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::drawTablePictures());
}
BENCHMARK(BM_DrawTablePictures)->Unit(benchmark::kMillisecond);

void BM_DrawHudPictures(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::drawHudPictures());
}
BENCHMARK(BM_DrawHudPictures)->Unit(benchmark::kMillisecond);

void BM_DrawPointerHandPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::drawPointerHandPicture());
}
BENCHMARK(BM_DrawPointerHandPicture)->Unit(benchmark::kMillisecond);

// The menus draw theirs when the first menu loads.
void BM_DrawMenuPictures(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::drawMenuPictures());
}
BENCHMARK(BM_DrawMenuPictures)->Unit(benchmark::kMillisecond);

// What the first load of the match costs.
void BM_DrawEveryPicture(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(art::drawDicePictures());
    benchmark::DoNotOptimize(art::drawTablePictures());
    benchmark::DoNotOptimize(art::drawHudPictures());
    benchmark::DoNotOptimize(art::drawPointerHandPicture());
  }
}
BENCHMARK(BM_DrawEveryPicture)->Unit(benchmark::kMillisecond);

// The menus load the music and the match its effects, each once a run.
void BM_SynthesizeMusicLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::synthesizeMusicLoop());
}
BENCHMARK(BM_SynthesizeMusicLoop)->Unit(benchmark::kMillisecond);

void BM_SynthesizeEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i <= int(art::HudSound::DiceShoot); ++i) {
      benchmark::DoNotOptimize(art::synthesizeHudSound(art::HudSound(i)));
    }
  }
}
BENCHMARK(BM_SynthesizeEffects)->Unit(benchmark::kMillisecond);

}  // namespace
