#include "backend/sdl/sdl_audio.h"

#include <algorithm>
#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace desktop {

namespace {

constexpr int kDeviceRate = 44100;
constexpr Uint16 kBufferFrames = 1024;

// Holds the device lock for a scope, so the audio thread never sees a half-changed voice list.
// Before the device opens there is no audio thread to keep out.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// Making the music takes a few loops' length of buffers for a moment; freed, they stay in this
// thread's own heap for the rest of the run unless handed back.
void giveBackSynthesisBuffers() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(nullptr));
  if (!audio->openDevice(error)) return nullptr;
  return audio;
}

std::unique_ptr<SdlAudio> SdlAudio::openOnFirstFrame(engine::Log& log) {
  return std::unique_ptr<SdlAudio>(new SdlAudio(&log));
}

bool SdlAudio::openDevice(std::string& error) {
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudio::callback;
  wanted.userdata = this;
  // No changes allowed: SDL converts our mono floats to whatever the device wants.
  rate_ = kDeviceRate;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SdlAudio::~SdlAudio() {
  if (maker_.joinable()) maker_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  int frames = bytes / int(sizeof(float));
  engine::mixVoices(audio.voices_, reinterpret_cast<float*>(stream), frames, audio.rate_);
}

engine::AudioOutput::Voice SdlAudio::play(const engine::SoundClip& clip, float volume, bool loop) {
  DeviceLock lock(device_);
  dropFinished();
  engine::MixVoice voice;
  voice.id = ++lastVoice_;
  voice.clip = clip;
  voice.volume = volume;
  voice.loop = loop;
  if (silent_) {
    if (loop) voices_.push_back(std::move(voice));
  } else if (clip && clip->synthesis) {
    waiting_.push_back(std::move(voice));
    startMaking();
  } else {
    voices_.push_back(std::move(voice));
  }
  return lastVoice_;
}

void SdlAudio::firstFrameShown() {
  if (log_ != nullptr) openWaitingDevice();
  DeviceLock lock(device_);
  shown_ = true;
  startMaking();
}

void SdlAudio::openWaitingDevice() {
  std::string error;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
  } else {
    openDevice(error);
  }
  if (device_ == 0) {
    log_->write("farkle: no sound device, playing silently: " + error);
    playSilently();
  }
  log_ = nullptr;
}

void SdlAudio::playSilently() {
  silent_ = true;
  std::move(waiting_.begin(), waiting_.end(), std::back_inserter(voices_));
  waiting_.clear();
  for (engine::MixVoice& voice : voices_) voice.finished = voice.finished || !voice.loop;
  dropFinished();
}

// The maker ends, under the lock, as soon as it finds no voice waiting, so a join here waits for
// no more than its return.
void SdlAudio::startMaking() {
  if (!shown_ || making_ || waiting_.empty()) return;
  if (maker_.joinable()) maker_.join();
  making_ = true;
  maker_ = std::thread([this] { makeWaitingClips(); });
}

void SdlAudio::makeWaitingClips() {
  while (true) {
    std::vector<engine::SoundClip> clips;
    {
      DeviceLock lock(device_);
      for (const engine::MixVoice& voice : waiting_) clips.push_back(voice.clip);
      if (clips.empty()) {
        making_ = false;
        return;
      }
    }
    for (const engine::SoundClip& clip : clips) clip->make();
    giveBackSynthesisBuffers();
    DeviceLock lock(device_);
    auto made = std::stable_partition(waiting_.begin(), waiting_.end(), [&](const auto& voice) {
      return std::find(clips.begin(), clips.end(), voice.clip) == clips.end();
    });
    std::move(made, waiting_.end(), std::back_inserter(voices_));
    waiting_.erase(made, waiting_.end());
  }
}

void SdlAudio::setVolume(Voice voice, float volume) {
  DeviceLock lock(device_);
  if (engine::MixVoice* found = find(voice)) found->volume = volume;
}

void SdlAudio::stop(Voice voice) {
  DeviceLock lock(device_);
  if (engine::MixVoice* found = find(voice)) found->finished = true;
}

// A voice waiting for its clip plays as far as the game can tell.
bool SdlAudio::playing(Voice voice) const {
  DeviceLock lock(device_);
  auto sounding = [voice](const engine::MixVoice& v) { return v.id == voice && !v.finished; };
  return std::any_of(voices_.begin(), voices_.end(), sounding) ||
         std::any_of(waiting_.begin(), waiting_.end(), sounding);
}

engine::MixVoice* SdlAudio::find(Voice voice) {
  for (std::vector<engine::MixVoice>* list : {&voices_, &waiting_}) {
    auto found = std::find_if(list->begin(), list->end(),
                              [voice](const engine::MixVoice& v) { return v.id == voice; });
    if (found != list->end()) return &*found;
  }
  return nullptr;
}

void SdlAudio::dropFinished() {
  for (std::vector<engine::MixVoice>* list : {&voices_, &waiting_}) {
    list->erase(std::remove_if(list->begin(), list->end(),
                               [](const engine::MixVoice& v) { return v.finished; }),
                list->end());
  }
}

}  // namespace desktop
