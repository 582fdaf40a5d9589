#include "backend/sdl/sdl_audio.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr int kDeviceRate = 44100;
constexpr Uint16 kBufferFrames = 1024;

// Holds the device lock for a scope, so the audio thread never sees a half-changed voice list.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudio::callback;
  wanted.userdata = audio.get();
  // No changes allowed: SDL converts our mono floats to whatever the device wants.
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio->device_ == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  audio->rate_ = kDeviceRate;
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  int frames = bytes / int(sizeof(float));
  engine::mixVoices(audio.voices_, reinterpret_cast<float*>(stream), frames, audio.rate_);
}

engine::AudioOutput::Voice SdlAudio::play(const engine::SoundClip& clip, float volume, bool loop) {
  // Outside the lock: the sound device must not wait while the music is synthesised.
  if (clip) clip->make();
  DeviceLock lock(device_);
  dropFinished();
  engine::MixVoice voice;
  voice.id = ++lastVoice_;
  voice.clip = clip;
  voice.volume = volume;
  voice.loop = loop;
  voices_.push_back(std::move(voice));
  return lastVoice_;
}

void SdlAudio::setVolume(Voice voice, float volume) {
  DeviceLock lock(device_);
  if (engine::MixVoice* found = find(voice)) found->volume = volume;
}

void SdlAudio::stop(Voice voice) {
  DeviceLock lock(device_);
  if (engine::MixVoice* found = find(voice)) found->finished = true;
}

bool SdlAudio::playing(Voice voice) const {
  DeviceLock lock(device_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [voice](const engine::MixVoice& v) { return v.id == voice && !v.finished; });
}

engine::MixVoice* SdlAudio::find(Voice voice) {
  auto found = std::find_if(voices_.begin(), voices_.end(),
                            [voice](const engine::MixVoice& v) { return v.id == voice; });
  return found != voices_.end() ? &*found : nullptr;
}

void SdlAudio::dropFinished() {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const engine::MixVoice& v) { return v.finished; }),
                voices_.end());
}

}  // namespace desktop
