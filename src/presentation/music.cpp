/*
 * Leaves its whole start to startPersistentCopy, which registers the first main-menu copy in the
 * static Instace.
 */
#include "presentation/music.h"

#include "presentation/audio_settings.h"

void Music::describe(engine::Members& members) {
  members.field(MEMBER(Instace)).field(MEMBER(IsMainMenue));
}

void Music::start() {
  audio_settings::startPersistentCopy(*this, Instace, audio_settings::kMusicVolumeKey);
}
