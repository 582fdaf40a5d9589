/*
 * Checks that a sound source hands the audio output the right clip, volume and loop flag, and
 * stops the right voices. The fixture installs a headless output that notes voice numbers and puts
 * one source on an object; the tests call the source and read back what was played and stopped.
 * The last test goes through a scene load instead, because it is about what happens when the
 * source wakes.
 */
#include "engine/sound_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/runtime.h"

namespace engine {
namespace {

SoundClip clipNamed(std::string name) {
  auto data = std::make_shared<SoundData>();
  data->name = std::move(name);
  return data;
}

// Headless output that also tells which voice each call was about.
class VoiceLog : public HeadlessAudio {
 public:
  Voice play(const SoundClip& clip, float volume, bool loop) override {
    last = HeadlessAudio::play(clip, volume, loop);
    return last;
  }
  void stop(Voice voice) override {
    stopped.push_back(voice);
    HeadlessAudio::stop(voice);
  }
  // Overwritten by every play, so a test that needs an earlier voice copies it before the next
  // sound.
  Voice last = 0;
  std::vector<Voice> stopped;
};

class SoundSourceTest : public ::testing::Test {
 protected:
  SoundSourceTest() {
    runtime.useAudio(std::make_unique<VoiceLog>());
    // The runtime owns the output; this is a borrowed view of it, and the cast throws if another
    // kind of output is in place.
    audio = &dynamic_cast<VoiceLog&>(runtime.audio());
    player = &runtime.createObject("BgMusic").add<SoundSource>();
    player->clip = theme;
    player->loop = true;
  }

  // Needs at least one sound played, as back() of an empty list is undefined.
  const HeadlessAudio::Played& lastPlayed() const { return audio->played().back(); }

  Runtime runtime;
  VoiceLog* audio = nullptr;
  SoundSource* player = nullptr;
  SoundClip theme = clipNamed("Theme");
  SoundClip tap = clipNamed("Tap");
};

TEST_F(SoundSourceTest, PlaysItsClipAndFollowsTheVolume) {
  player->setVolume(0.4f);
  player->play();
  ASSERT_EQ(audio->played().size(), 1u);
  EXPECT_EQ(lastPlayed().clip, "Theme");
  EXPECT_FLOAT_EQ(lastPlayed().volume, 0.4f);
  EXPECT_TRUE(lastPlayed().loop);
  EXPECT_TRUE(player->playing());

  AudioOutput::Voice voice = audio->last;
  player->setVolume(0.7f);
  EXPECT_FLOAT_EQ(audio->volumeOf(voice), 0.7f);
  // Values outside 0 to 1 are clamped: 1.5 reads back as 1 and -0.2 as 0.
  player->setVolume(1.5f);
  EXPECT_FLOAT_EQ(player->volume(), 1.0f);
  player->setVolume(-0.2f);
  EXPECT_FLOAT_EQ(player->volume(), 0.0f);

  player->play();  // again: the clip restarts on a new voice
  EXPECT_EQ(audio->stopped, (std::vector<AudioOutput::Voice>{voice}));
  player->stop();
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(audio->played().size(), 2u);
}

TEST_F(SoundSourceTest, WithoutAClipNothingPlays) {
  player->clip = nullptr;
  player->play();
  player->playOneShot(nullptr);
  EXPECT_TRUE(audio->played().empty());
  EXPECT_FALSE(player->playing());
}

TEST_F(SoundSourceTest, AOneShotPlaysOnceAtTheScaledVolumeBesideTheOwnClip) {
  player->setVolume(0.5f);
  player->play();
  player->playOneShot(tap, 0.6f);
  EXPECT_EQ(lastPlayed().clip, "Tap");
  // The source's 0.5 times the shot's 0.6 gives 0.3.
  EXPECT_FLOAT_EQ(lastPlayed().volume, 0.3f);
  EXPECT_FALSE(lastPlayed().loop);
  EXPECT_TRUE(player->playing());  // the own clip plays on
}

TEST_F(SoundSourceTest, DisablingStopsTheOwnVoiceButNotOneShots) {
  player->play();
  AudioOutput::Voice own = audio->last;
  player->playOneShot(tap);
  player->object().setActive(false);
  // The list holds the own voice alone, so the tap was left to play out.
  EXPECT_EQ(audio->stopped, (std::vector<AudioOutput::Voice>{own}));
  EXPECT_FALSE(audio->playing(own));
}

TEST(SoundSourceAwake, PlaysOnAwakeOnlyWhenAsked) {
  for (bool playOnAwake : {true, false}) {
    Runtime runtime;
    runtime.registerScene("MainMenu", [playOnAwake](Runtime& r) {
      auto& player = r.createObject("BgMusic").add<SoundSource>();
      // Set after add, so the source must not decide about playing before the scene's builder has
      // filled it in.
      player.clip = clipNamed("Theme");
      player.loop = true;
      player.playOnAwake = playOnAwake;
    });
    runtime.loadSceneNow("MainMenu");
    auto& audio = dynamic_cast<HeadlessAudio&>(runtime.audio());
    EXPECT_EQ(audio.played().size(), playOnAwake ? 1u : 0u);
    EXPECT_EQ(runtime.find("BgMusic")->get<SoundSource>()->playing(), playOnAwake);
  }
}

}  // namespace
}  // namespace engine
