#include <gtest/gtest.h>

#include <memory>

#include "engine/headless.h"

namespace engine {
namespace {

SoundClip clipNamed(const char* name) {
  auto clip = std::make_shared<SoundData>();
  clip->name = name;
  return clip;
}

// A silent game forgets what it played but still knows which loops run, so the music keeps
// its voice and its volume.
TEST(HeadlessAudio, ForgettingKeepsLoopsButNoRecord) {
  HeadlessAudio audio(HeadlessAudio::Record::Forgotten);
  audio.play(clipNamed("Click"), 1.0f, false);
  AudioOutput::Voice music = audio.play(clipNamed("Music"), 0.5f, true);
  audio.setVolume(music, 0.25f);
  EXPECT_TRUE(audio.played().empty());
  EXPECT_TRUE(audio.playing(music));
  EXPECT_FLOAT_EQ(audio.volumeOf(music), 0.25f);
  audio.stop(music);
  EXPECT_FALSE(audio.playing(music));
}

}  // namespace
}  // namespace engine
