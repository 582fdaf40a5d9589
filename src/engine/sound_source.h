#pragma once

#include "engine/assets.h"
#include "engine/backend.h"
#include "engine/component.h"

namespace engine {

// Plays sound through the runtime's audio output: its own clip (looping or not) or one-shot clips
// at its volume. Changing the volume changes a voice that is playing.
class SoundSource : public Component {
 public:
  std::string_view typeName() const override { return "SoundSource"; }

  SoundClip clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1, as a slider gives it
  void play();
  void stop();
  bool playing() const;
  void playOneShot(const SoundClip& oneShot, float volumeScale = 1.0f);

  void awake() override;
  void onDisable() override;

 private:
  float volume_ = 1.0f;
  AudioOutput::Voice voice_ = 0;
};

}  // namespace engine
