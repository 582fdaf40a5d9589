#include "backend/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <atomic>

namespace desktop {
namespace {

engine::SoundClip tone() {
  auto clip = std::make_shared<engine::SoundData>();
  clip->name = "tone";
  clip->samples.assign(4410, 0.25f);
  return clip;
}

// SDL's silent driver runs the real audio thread and callback without a sound card.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    std::string error;
    audio = SdlAudio::open(error);
    ASSERT_TRUE(audio) << error;
  }
  void TearDown() override {
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, ALoopingVoicePlaysUntilStoppedAndVoicesAreTheirOwn) {
  engine::AudioOutput::Voice music = audio->play(tone(), 0.5f, true);
  engine::AudioOutput::Voice click = audio->play(tone(), 1.0f, false);
  EXPECT_NE(music, 0u);
  EXPECT_NE(music, click);
  EXPECT_TRUE(audio->playing(music));

  audio->setVolume(music, 0.1f);
  audio->stop(music);
  EXPECT_FALSE(audio->playing(music));
  audio->stop(music);  // stopping twice, or a voice that never was, is harmless
  audio->setVolume(12345, 1.0f);
  EXPECT_FALSE(audio->playing(12345));
}

// The music is synthesised when it is about to play; the main menu starts it in its first frame,
// which must not wait for it.
TEST_F(SdlAudioTest, AClipStillToBeMadeIsMadeOnlyOnceTheFirstFrameIsShownAndThenPlays) {
  std::atomic<int> made{0};
  auto music = std::make_shared<engine::SoundData>();
  music->name = "music";
  music->synthesis = [&made](engine::SoundData& clip) {
    clip.samples.assign(4410, 0.25f);
    ++made;
  };
  engine::AudioOutput::Voice voice = audio->play(music, 0.5f, true);
  EXPECT_TRUE(audio->playing(voice)) << "a voice waiting for its clip still plays for the game";
  EXPECT_EQ(made, 0) << "made before the first frame was shown";

  audio->firstFrameShown();
  constexpr int kPolls = 500;
  constexpr Uint32 kPollMilliseconds = 10;
  for (int poll = 0; poll < kPolls && made == 0; ++poll) SDL_Delay(kPollMilliseconds);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(audio->playing(voice));
  audio->stop(voice);
  EXPECT_FALSE(audio->playing(voice));
}

// The window's output opens its device once the first frame is on the screen, bringing SDL's
// audio up itself, and plays what the game started before then.
class LateSdlAudioTest : public ::testing::Test {
 protected:
  void TearDown() override {
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  // Polls until the voice has ended; false if it still plays after a few seconds.
  bool endsSoon(engine::AudioOutput::Voice voice) const {
    constexpr int kPolls = 500;
    constexpr Uint32 kPollMilliseconds = 10;
    for (int poll = 0; poll < kPolls && audio->playing(voice); ++poll) SDL_Delay(kPollMilliseconds);
    return !audio->playing(voice);
  }

  engine::Log log;
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(LateSdlAudioTest, AVoiceStartedBeforeTheFirstFrameSoundsOnceItIsShown) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  audio = SdlAudio::openOnFirstFrame(log);
  engine::AudioOutput::Voice click = audio->play(tone(), 1.0f, false);
  constexpr Uint32 kLongerThanTheTone = 150;
  SDL_Delay(kLongerThanTheTone);
  EXPECT_TRUE(audio->playing(click)) << "mixed before the first frame was shown";

  audio->firstFrameShown();
  EXPECT_TRUE(endsSoon(click)) << "the device never played the voice";
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LateSdlAudioTest, WithoutADeviceTheGameSaysSoAndPlaysSilentlyOn) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
  audio = SdlAudio::openOnFirstFrame(log);
  engine::AudioOutput::Voice music = audio->play(tone(), 0.5f, true);
  engine::AudioOutput::Voice click = audio->play(tone(), 1.0f, false);

  audio->firstFrameShown();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().rfind("farkle: no sound device, playing silently: ", 0), 0u)
      << log.lines().front();
  EXPECT_TRUE(audio->playing(music)) << "a loop plays for the game until it is stopped";
  EXPECT_FALSE(audio->playing(click));
  EXPECT_FALSE(audio->playing(audio->play(tone(), 1.0f, false)));
  audio->stop(music);
  EXPECT_FALSE(audio->playing(music));
}

}  // namespace
}  // namespace desktop
