#pragma once

#include <map>
#include <memory>

#include "engine/backend.h"

namespace web {

// Sound through the Web Audio API: each clip uploaded once as a buffer, each voice a source
// node with a gain. Browsers start sound with the first tap; see library/audio_library.js.
class WebAudio final : public engine::AudioOutput {
 public:
  // None when the browser has no Web Audio.
  static std::unique_ptr<WebAudio> open();

  Voice play(const engine::SoundClip& clip, float volume, bool loop) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  bool playing(Voice voice) const override;

 private:
  WebAudio() = default;
  int idOf(const engine::SoundClip& clip);

  // Clips are kept alive while their buffers are, so no other clip can take their address.
  struct Uploaded {
    engine::SoundClip clip;
    int id = 0;
  };
  std::map<const engine::SoundData*, Uploaded> clips_;
  Voice lastVoice_ = 0;
};

}  // namespace web
