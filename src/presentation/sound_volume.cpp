/*
 * Ties each slider to one player object and one stored key: opening the panel fills the sliders
 * from the store, and a handler passes its slider, player and key on together.
 */
#include "presentation/sound_volume.h"

#include "engine/runtime.h"
#include "presentation/audio_settings.h"

using namespace audio_settings;

void SoundVolume::describe(engine::Members& members) {
  members.field(MEMBER(MusicSlider))
      .field(MEMBER(SoundSlider))
      .field(MEMBER(BackgroundSoundSources))
      .field(MEMBER(SoundObj))
      .operation("MusicOff", this, &SoundVolume::MusicOff)
      .operation("SoundOff", this, &SoundVolume::SoundOff);
}

// Showing the panel writes no defaults and changes no volume: an absent key shows as 0.
void SoundVolume::onEnable() {
  // A search gives null when no such object exists, and the handlers then pass that null on as the
  // player.
  SoundObj = runtime().find(kSoundObjectName);
  BackgroundSoundSources = runtime().find(kMusicObjectName);
  // Both sliders have to be bound before the panel is enabled.
  showStored(*MusicSlider, kMusicVolumeKey);
  showStored(*SoundSlider, kSoundVolumeKey);
}

void SoundVolume::MusicOff() {
  applyAndStore(*MusicSlider, BackgroundSoundSources.get(), kMusicVolumeKey);
}

void SoundVolume::SoundOff() { applyAndStore(*SoundSlider, SoundObj.get(), kSoundVolumeKey); }
