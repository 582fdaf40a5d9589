#include "app/art_warm_up.h"

#include <system_error>

#include "art/sound_clips.h"

namespace app {

void ArtWarmUp::start() {
  try {
    makers_.emplace_back([] { art::hudSound(art::HudSound::ButtonClick); });
  } catch (const std::system_error&) {
    // No thread to spare: the first scene makes what it needs.
  }
}

ArtWarmUp::~ArtWarmUp() {
  for (std::thread& maker : makers_) maker.join();
}

}  // namespace app
