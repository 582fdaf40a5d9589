#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/backend.h"

namespace desktop {

// Sound through an SDL audio device. SDL calls the mix from its own audio thread; every change
// to the voices from the game's side happens under the device lock.
class SdlAudio : public engine::AudioOutput {
 public:
  // Opens the default device; null (with the reason in `error`) when there is none.
  static std::unique_ptr<SdlAudio> open(std::string& error);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  Voice play(const engine::SoundClip& clip, float volume, bool loop) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  bool playing(Voice voice) const override;

 private:
  SdlAudio() = default;
  static void callback(void* self, Uint8* stream, int bytes);
  engine::MixVoice* find(Voice voice);
  // Drops voices the mix has finished; clips are freed here rather than on the audio thread.
  void dropFinished();

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  std::vector<engine::MixVoice> voices_;
  Voice lastVoice_ = 0;
};

}  // namespace desktop
