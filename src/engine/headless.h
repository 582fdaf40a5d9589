#pragma once

#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine {

// Sound output with no device: it keeps what was played so tests can ask for it, unless told
// to forget it, as a game playing silently for hours must.
class HeadlessAudio : public AudioOutput {
 public:
  enum class Record { Kept, Forgotten };
  explicit HeadlessAudio(Record record = Record::Kept) : record_(record) {}

  Voice play(const SoundClip& clip, float volume, bool loop) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  bool playing(Voice voice) const override;

  struct Played {
    std::string clip;
    float volume = 0.0f;
    bool loop = false;
  };
  const std::vector<Played>& played() const { return played_; }
  float volumeOf(Voice voice) const;

 private:
  struct Looping {
    Voice voice = 0;
    float volume = 0.0f;
  };
  Record record_;
  std::vector<Played> played_;
  std::vector<Looping> looping_;
  Voice lastVoice_ = 0;
};

// Text measured as if every glyph were 0.55 of the font size wide.
class HeadlessTextMeasurer : public TextMeasurer {
 public:
  Vec2 measure(std::string_view text, float fontSize) const override;
};

}  // namespace engine
