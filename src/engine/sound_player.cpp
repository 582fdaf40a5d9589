#include "engine/sound_player.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

namespace {
constexpr AudioOutput::Voice kNoVoice = 0;
}  // namespace

void SoundPlayer::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != kNoVoice) runtime().audio().setVolume(voice_, volume_);
}

void SoundPlayer::play() {
  stop();  // one own voice at a time: playing again restarts the clip
  if (!clip) return;
  voice_ = runtime().audio().play(clip, volume_, loop);
}

void SoundPlayer::stop() {
  if (voice_ == kNoVoice) return;
  runtime().audio().stop(voice_);
  voice_ = kNoVoice;
}

bool SoundPlayer::playing() const {
  return voice_ != kNoVoice && runtime().audio().playing(voice_);
}

void SoundPlayer::playOneShot(const SoundClip& oneShot, float volumeScale) {
  if (!oneShot) return;
  // One-shots are fire-and-forget: they overlap each other and the own clip, and keep playing
  // when the player is stopped or disabled.
  runtime().audio().play(oneShot, volume_ * std::max(volumeScale, 0.0f), false);
}

void SoundPlayer::awake() {
  if (playOnAwake) play();
}

void SoundPlayer::onDisable() { stop(); }

}  // namespace engine
