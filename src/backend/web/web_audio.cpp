/*
 * Plays clips through the browser's audio functions, naming clips and voices by number. play()
 * hands out a new voice number and has idOf() upload the clip on first use; the other calls pass
 * that voice number on.
 */
#include "backend/web/web_audio.h"

#include <vector>

#include "backend/web/browser_calls.h"

namespace web {

std::unique_ptr<WebAudio> WebAudio::open() {
  if (!farkle_audio_available()) return nullptr;
  // The constructor is private, which make_unique could not reach.
  return std::unique_ptr<WebAudio>(new WebAudio());
}

int WebAudio::idOf(const engine::SoundClip& clip) {
  auto found = clips_.find(clip.get());
  if (found != clips_.end()) return found->second.id;
  // Entries are never removed, so the table's size is always an unused number.
  int id = static_cast<int>(clips_.size());
  const std::vector<float> samples = clip->allSamples();
  farkle_audio_upload(id, samples.data(), static_cast<int>(samples.size()), clip->sampleRate);
  clips_.emplace(clip.get(), Uploaded{clip, id});
  return id;
}

// Voice numbers stay far below 2^53, so they pass to the browser's numbers exactly.
engine::AudioOutput::Voice WebAudio::play(const engine::SoundClip& clip, float volume, bool loop) {
  Voice voice = ++lastVoice_;
  // A null or empty clip still gets its own voice number, but nothing is uploaded or started.
  if (!clip) return voice;
  clip->make();
  if (clip->length() == 0) return voice;
  farkle_audio_play(double(voice), idOf(clip), volume, loop);
  return voice;
}

void WebAudio::setVolume(Voice voice, float volume) {
  farkle_audio_set_volume(double(voice), volume);
}

void WebAudio::stop(Voice voice) { farkle_audio_stop(double(voice)); }

bool WebAudio::playing(Voice voice) const { return farkle_audio_playing(double(voice)); }

}  // namespace web
