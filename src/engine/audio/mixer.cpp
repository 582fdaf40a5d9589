/*
 * Adds voices into one mono buffer, each stepping through its clip at its own fractional position,
 * which carries over from one buffer to the next. The sum is clamped only once all voices are in.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void mixOne(MixVoice& voice, float* out, int frames, int deviceRate) {
  const SoundData* clip = voice.clip.get();
  if (clip == nullptr || clip->length() == 0 || clip->sampleRate <= 0 || deviceRate <= 0) {
    voice.finished = true;
    return;
  }
  auto length = static_cast<double>(clip->length());
  // A 22050 Hz clip on a 44100 Hz device steps by 0.5, so each sample is read twice.
  double step = double(clip->sampleRate) / double(deviceRate);
  for (int i = 0; i < frames; ++i) {
    out[i] += clip->sample(static_cast<std::size_t>(voice.position)) * voice.volume;
    voice.position += step;
    if (voice.position < length) continue;
    if (!voice.loop) {
      voice.finished = true;
      return;
    }
    // The remainder keeps the overshoot: 4.5 in a clip of 4 samples resumes at 0.5.
    voice.position = std::fmod(voice.position, length);
  }
}

}  // namespace

void mixVoices(std::vector<MixVoice>& voices, float* out, int frames, int deviceRate) {
  std::fill(out, out + frames, 0.0f);
  for (MixVoice& voice : voices) {
    if (!voice.finished) mixOne(voice, out, frames, deviceRate);
  }
  std::transform(out, out + frames, out, [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

}  // namespace engine
