#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/headless.h"

namespace engine {
namespace {

// A clip synthesised when about to play, counting its syntheses.
std::shared_ptr<SoundData> lateClip(int& syntheses) {
  auto clip = std::make_shared<SoundData>();
  clip->name = "Music";
  clip->sampleRate = 4;
  clip->synthesis = [&syntheses](SoundData& music) {
    ++syntheses;
    music.compactSamples = SoundData::compacted({0.5f, -0.25f, 1.0f, -1.0f});
  };
  return clip;
}

// A headless run plays nothing aloud, so it never pays for the music's synthesis.
TEST(LateClip, HeadlessPlayDoesNotSynthesiseIt) {
  int syntheses = 0;
  HeadlessAudio audio;
  audio.play(lateClip(syntheses), 1.0f, true);
  EXPECT_EQ(syntheses, 0);
}

TEST(LateClip, IsSynthesisedOnceWhenMadeAndReadsInSixteenBitSteps) {
  int syntheses = 0;
  const SoundClip clip = lateClip(syntheses);
  EXPECT_EQ(clip->length(), 0U);
  clip->make();
  clip->make();
  EXPECT_EQ(syntheses, 1);
  EXPECT_DOUBLE_EQ(clip->seconds(), 1.0);
  // The full scale clips to the largest step; the rest are exact.
  EXPECT_EQ(clip->allSamples(), (std::vector<float>{0.5f, -0.25f, 32767.0f / 32768.0f, -1.0f}));
  EXPECT_FLOAT_EQ(clip->sample(1), -0.25f);
}

}  // namespace
}  // namespace engine
