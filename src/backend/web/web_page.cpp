/*
 * Wires a prepared runtime to the browser and sets its frames going. Outputs and the random source
 * are settled first, then the page is connected, and only then is the first scene loaded, so that
 * scene starts with all of them in place. The frame loop starts last.
 */
#include "backend/web/web_page.h"

#include <cstdint>
#include <memory>
#include <random>

#include "backend/web/browser_calls.h"
#include "backend/web/canvas_text_measurer.h"
#include "backend/web/page_options.h"
#include "backend/web/web_audio.h"
#include "backend/web/web_frame_loop.h"
#include "engine/headless.h"
#include "engine/runtime.h"
#include "game/match/dice_draws.h"
#include "scenes/scene_catalog.h"

namespace web {

namespace {

constexpr int kHalfSeedBits = 32;

void installOutputs(engine::Runtime& runtime) {
  runtime.useTextMeasurer(std::make_unique<CanvasTextMeasurer>());
  if (std::unique_ptr<WebAudio> audio = WebAudio::open()) {
    runtime.useAudio(std::move(audio));
    return;
  }
  runtime.log().write("farkle: this browser has no Web Audio, playing silently");
  runtime.useAudio(
      std::make_unique<engine::HeadlessAudio>(engine::HeadlessAudio::Record::Forgotten));
}

void applyOptions(engine::Runtime& runtime, const PageOptions& options) {
  for (const std::string& complaint : options.complaints) {
    runtime.log().write("farkle: " + complaint);
    farkle_page_notice(complaint.c_str());
  }
  if (options.seed) {
    runtime.random().reseed(*options.seed);
  } else {
    std::random_device device;
    // The cast comes before the shift, because shifting a 32-bit draw by 32 is undefined. One draw
    // fills the upper half and the other the lower: 1 above and 2 below give 0x100000002.
    runtime.random().reseed(std::uint64_t(device()) << kHalfSeedBits | device());
  }
  if (!options.dice.empty()) runtime.random().feed(kDieFaceDraw, options.dice);
}

}  // namespace

// The runtime must outlive the frames, since the static loop keeps a reference to it. A second
// call would reuse the loop bound to the first runtime.
void runPage(engine::Runtime& runtime, const std::vector<std::string>& addressParameters,
             ObjectFinder finder) {
  installOutputs(runtime);
  applyOptions(runtime, parsePageOptions(addressParameters));
  runtime.application().setOpener(
      [](const std::string& address) { farkle_page_open(address.c_str()); });
  // The frames outlive this call: the page calls back into them until it is closed.
  static WebFrameLoop loop(runtime);
  connectPage(runtime, loop, std::move(finder));
  runtime.loadSceneNow(scenes::kFirstScene);
  loop.start();
}

}  // namespace web
