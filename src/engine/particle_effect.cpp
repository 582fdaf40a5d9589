/*
 * Times a burst: play() restarts the count at zero and update() advances it until stop().
 */
#include "engine/particle_effect.h"

#include "engine/runtime.h"

namespace engine {

void ParticleEffect::play() {
  playing_ = true;
  elapsed_ = 0.0f;
}

void ParticleEffect::stop() {
  playing_ = false;
  elapsed_ = 0.0f;
}

bool ParticleEffect::isPlaying() const { return playing_; }

void ParticleEffect::onEnable() {
  if (playOnEnable) play();
}

void ParticleEffect::update() {
  if (!playing_) return;
  elapsed_ += static_cast<float>(runtime().clock().delta());
  // stop() also zeroes elapsed_, so a finished burst reads 0.
  if (elapsed_ >= duration) stop();
}

}  // namespace engine
