/*
 * Hands the effects component to the common audio start-up with its own instance slot and volume
 * key.
 */
#include "presentation/sound_player.h"

#include "presentation/audio_settings.h"

void SoundPlayer::describe(engine::Members& members) {
  members.field(MEMBER(Instace)).field(MEMBER(IsMainMenue));
}

void SoundPlayer::start() {
  audio_settings::startPersistentCopy(*this, Instace, audio_settings::kSoundVolumeKey);
}
