#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/backend.h"
#include "engine/log.h"

namespace desktop {

// Sound through an SDL audio device. SDL calls the mix from its own audio thread; every change
// to the voices from the game's side happens under the device lock.
//
// A clip synthesised when it is about to play (the music) would hold up the frame that starts
// it, the main menu's first: its voice waits, silent, while a thread of the output's own makes
// it, once the first frame is on the screen, and joins the mix when it is made.
//
// The window's output opens its device only once the first frame is on the screen, too: a sound
// server or a card may take a while to answer, and a device once open is closed at the end by
// waiting for its thread. Voices played before then start with the device; where it will not
// open, the game plays silently on, its loops playing until stopped as they would aloud.
class SdlAudio : public engine::AudioOutput {
 public:
  // Opens the default device now, SDL's audio being up; null (with the reason in `error`) when
  // there is none.
  static std::unique_ptr<SdlAudio> open(std::string& error);
  // Brings SDL's audio up and opens the default device when the first frame is shown; says in
  // the log if there is none.
  static std::unique_ptr<SdlAudio> openOnFirstFrame(engine::Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  Voice play(const engine::SoundClip& clip, float volume, bool loop) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  bool playing(Voice voice) const override;
  // Opens the device if it waits for the first frame; from here on clips are made as soon as a
  // voice waits for one.
  void firstFrameShown();

 private:
  explicit SdlAudio(engine::Log* log) : log_(log) {}
  static void callback(void* self, Uint8* stream, int bytes);
  bool openDevice(std::string& error);
  void openWaitingDevice();
  // No device: the voices that would have ended by themselves end now, the rest never sound.
  void playSilently();
  engine::MixVoice* find(Voice voice);
  // Drops voices the mix has finished; clips are freed here rather than on the audio thread.
  void dropFinished();
  // Under the device lock: starts the maker if a voice waits and none runs.
  void startMaking();
  // The maker's thread: makes the waiting voices' clips, then lets those voices into the mix.
  void makeWaitingClips();

  // While the device waits for the first frame: where its failure to open is told.
  engine::Log* log_;
  SDL_AudioDeviceID device_ = 0;
  bool silent_ = false;
  int rate_ = 0;
  std::vector<engine::MixVoice> voices_;
  // Voices whose clip is not made yet; the mix never sees them.
  std::vector<engine::MixVoice> waiting_;
  Voice lastVoice_ = 0;
  bool shown_ = false;
  bool making_ = false;
  std::thread maker_;
};

}  // namespace desktop
