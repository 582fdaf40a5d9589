/*
 * Stands in for sound and text devices with plain bookkeeping and arithmetic. Starting a sound
 * hands out a voice number, and that number finds the loop again when its volume changes or it
 * stops.
 */
#include "engine/headless.h"

#include <algorithm>

#include "engine/utf8.h"

namespace engine {

namespace {
constexpr float kGlyphWidth = 0.55f;
constexpr float kLineHeight = 1.2f;
}  // namespace

AudioOutput::Voice HeadlessAudio::play(const SoundClip& clip, float volume, bool loop) {
  if (record_ == Record::Kept) played_.push_back({clip ? clip->name : std::string(), volume, loop});
  // Numbers grow from 1 and one-shots use them up too, but only loops are remembered, so a
  // one-shot never counts as playing and its volume reads 0.
  ++lastVoice_;
  if (loop) looping_.push_back({lastVoice_, volume});
  return lastVoice_;
}

void HeadlessAudio::setVolume(Voice voice, float volume) {
  for (Looping& l : looping_) {
    if (l.voice == voice) l.volume = volume;
  }
}

void HeadlessAudio::stop(Voice voice) {
  looping_.erase(std::remove_if(looping_.begin(), looping_.end(),
                                [voice](const Looping& l) { return l.voice == voice; }),
                 looping_.end());
}

bool HeadlessAudio::playing(Voice voice) const {
  return std::any_of(looping_.begin(), looping_.end(),
                     [voice](const Looping& l) { return l.voice == voice; });
}

float HeadlessAudio::volumeOf(Voice voice) const {
  for (const Looping& l : looping_) {
    if (l.voice == voice) return l.volume;
  }
  return 0.0f;
}

Vec2 HeadlessTextMeasurer::measure(std::string_view text, float fontSize) const {
  // Characters are counted, not bytes: four at size 20 measure 44 by 24, always one line high.
  std::size_t glyphs = utf8::characterCount(text);
  return {static_cast<float>(glyphs) * fontSize * kGlyphWidth, fontSize * kLineHeight};
}

}  // namespace engine
