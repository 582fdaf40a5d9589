/*
 * Times how long the game's pictures and sounds take to make. Each picture benchmark calls a draw
 * function that builds a whole set, gathers its members into one flat list and asks each for its
 * pixels, which is what sets off the drawing. The sound benchmarks call the synthesizers directly
 * and discard the result.
 */
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "art/dice_pictures.h"
#include "art/hand_pictures.h"
#include "art/hud_pictures.h"
#include "art/menu_pictures.h"
#include "art/sound_clips.h"
#include "art/table_pictures.h"

// A picture is drawn when something first asks for its pixels: a window draws each the first
// time it shows it. Each run draws a fresh set; the game keeps the first one it draws.
namespace {

using Pictures = std::vector<engine::Picture>;

void drawPixels(const Pictures& pictures) {
  // The pixels go unused here, so DoNotOptimize keeps the compiler from treating the result as
  // dead.
  for (const engine::Picture& picture : pictures) benchmark::DoNotOptimize(picture->pixels());
}

// Flattens the lists in the order given. A braced group of single pictures converts to a list of
// its own, so callers can mix vectors and loose members.
Pictures joined(std::initializer_list<Pictures> lists) {
  Pictures all;
  for (const Pictures& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void drawDice() {
  const art::DicePictures p = art::drawDicePictures();
  drawPixels(joined({p.rolledFaces, p.boardFaces, {p.cup, p.square, p.disc}}));
}

void drawTable() {
  const art::TablePictures p = art::drawTablePictures();
  drawPixels({p.table, p.chip, p.powerChip, p.roundMarker});
}

void drawHud() {
  const art::HudPictures p = art::drawHudPictures();
  // The list is kept by hand: a picture missing from it is never asked for its pixels, and its
  // cost drops out of the figure without any error.
  drawPixels(joined({p.playerOneAvatars,
                     p.playerTwoAvatars,
                     p.robotAvatars,
                     {p.avatarFrame, p.turnGlow, p.panel, p.alertPanel, p.button, p.namePlate,
                      p.computerNamePlate, p.winnerTrophy, p.lossTrophy, p.youWinner, p.youLoss,
                      p.playerOneWon, p.playerTwoWon, p.plainButton, p.plainRibbon}}));
}

void drawHand() { drawPixels({art::drawPointerHandPicture()}); }

void drawMenus() {
  const art::MenuPictures p = art::drawMenuPictures();
  drawPixels(
      joined({p.playerOneAvatars,
              p.playerTwoAvatars,
              p.robotAvatars,
              {p.modeButton,    p.smallButton,  p.roundButton,     p.startButton,  p.panel,
               p.squarePanel,   p.stripPanel,   p.dialogPanel,     p.backdrop,     p.titleBanner,
               p.chip,          p.powerChip,    p.powerOnLit,      p.powerOnUnlit, p.powerOffLit,
               p.powerOffUnlit, p.choiceButton, p.selectionMarker, p.sliderTrack,  p.inputField,
               p.computerBadge}}));
}

void BM_DrawDicePictures(benchmark::State& state) {
  for (auto _ : state) drawDice();
}
BENCHMARK(BM_DrawDicePictures)->Unit(benchmark::kMillisecond);

void BM_DrawTablePictures(benchmark::State& state) {
  for (auto _ : state) drawTable();
}
BENCHMARK(BM_DrawTablePictures)->Unit(benchmark::kMillisecond);

void BM_DrawHudPictures(benchmark::State& state) {
  for (auto _ : state) drawHud();
}
BENCHMARK(BM_DrawHudPictures)->Unit(benchmark::kMillisecond);

void BM_DrawPointerHandPicture(benchmark::State& state) {
  for (auto _ : state) drawHand();
}
BENCHMARK(BM_DrawPointerHandPicture)->Unit(benchmark::kMillisecond);

// The avatars are the heads-up display's, drawn once for the run.
void BM_DrawMenuPictures(benchmark::State& state) {
  for (auto _ : state) drawMenus();
}
BENCHMARK(BM_DrawMenuPictures)->Unit(benchmark::kMillisecond);

// What the first frames of the match cost.
void BM_DrawEveryPicture(benchmark::State& state) {
  // One iteration covers the dice, table, heads-up display and hand sets; drawMenus is not among
  // them.
  for (auto _ : state) {
    drawDice();
    drawTable();
    drawHud();
    drawHand();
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
    // Turns each integer from 0 through DiceShoot into a sound, so the figure covers them all only
    // while the enumerators run without gaps and DiceShoot stays last.
    for (int i = 0; i <= int(art::HudSound::DiceShoot); ++i) {
      benchmark::DoNotOptimize(art::synthesizeHudSound(art::HudSound(i)));
    }
  }
}
BENCHMARK(BM_SynthesizeEffects)->Unit(benchmark::kMillisecond);

}  // namespace
