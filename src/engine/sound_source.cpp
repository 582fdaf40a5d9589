#include "engine/sound_source.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

namespace {
constexpr AudioOutput::Voice kNoVoice = 0;
}  // namespace

void SoundSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != kNoVoice) runtime().audio().setVolume(voice_, volume_);
}

void SoundSource::play() {
  stop();  // one own voice at a time: playing again restarts the clip
  if (!clip) return;
  voice_ = runtime().audio().play(clip, volume_, loop);
}

void SoundSource::stop() {
  if (voice_ == kNoVoice) return;
  runtime().audio().stop(voice_);
  voice_ = kNoVoice;
}

bool SoundSource::playing() const {
  return voice_ != kNoVoice && runtime().audio().playing(voice_);
}

void SoundSource::playOneShot(const SoundClip& oneShot, float volumeScale) {
  if (!oneShot) return;
  // One-shots are fire-and-forget: they overlap each other and the own clip, and keep playing
  // when the player is stopped or disabled.
  runtime().audio().play(oneShot, volume_ * std::max(volumeScale, 0.0f), false);
}

void SoundSource::awake() {
  if (playOnAwake) play();
}

void SoundSource::onDisable() { stop(); }

}  // namespace engine
