/*
 * Checks how mixVoices sums voices into one buffer of floats at the device's rate. The helpers
 * build clips and voices, and mix fills one buffer. Voices keep their place and finished flag
 * between calls, so mixing the same vector twice stands for two buffers in a row.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 100;

SoundClip clipOf(std::vector<float> samples, int rate = kRate) {
  auto clip = std::make_shared<SoundData>();
  clip->name = "test";
  clip->sampleRate = rate;
  clip->samples = std::move(samples);
  return clip;
}

MixVoice voiceOf(SoundClip clip, float volume = 1.0f, bool loop = false) {
  MixVoice voice;
  voice.clip = std::move(clip);
  voice.volume = volume;
  voice.loop = loop;
  return voice;
}

std::vector<float> mix(std::vector<MixVoice>& voices, int frames) {
  std::vector<float> out(std::size_t(frames), 99.0f);  // junk the mix must clear
  mixVoices(voices, out.data(), frames, kRate);
  return out;
}

void expectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << i;
}

TEST(Mixer, AClipPlaysOnceAtItsVolumeThenFinishes) {
  std::vector<MixVoice> voices{voiceOf(clipOf({0.2f, 0.4f, 0.6f}), 0.5f)};
  expectSamples(mix(voices, 5), {0.1f, 0.2f, 0.3f, 0, 0});
  EXPECT_TRUE(voices[0].finished);
  expectSamples(mix(voices, 2), {0, 0});
}

TEST(Mixer, ALoopingClipWrapsAcrossBuffersAndNeverFinishes) {
  std::vector<MixVoice> voices{voiceOf(clipOf({0.1f, 0.2f, 0.3f}), 1.0f, true)};
  // Four frames from three samples stop after the first one again, so the next buffer starts at
  // 0.2.
  expectSamples(mix(voices, 4), {0.1f, 0.2f, 0.3f, 0.1f});
  expectSamples(mix(voices, 4), {0.2f, 0.3f, 0.1f, 0.2f});
  EXPECT_FALSE(voices[0].finished);
}

TEST(Mixer, ResamplesToTheDeviceRateAndClampsTheSum) {
  // At 50 samples a second against 100 frames, each sample fills two frames unblended.
  std::vector<MixVoice> slow{voiceOf(clipOf({0.1f, 0.2f}, kRate / 2))};
  expectSamples(mix(slow, 5), {0.1f, 0.1f, 0.2f, 0.2f, 0});

  // 0.8 + 0.8 makes 1.6, which is held at 1; the second frame does the same below zero.
  std::vector<MixVoice> loud{voiceOf(clipOf({0.8f, -0.8f})), voiceOf(clipOf({0.8f, -0.8f}))};
  expectSamples(mix(loud, 2), {1.0f, -1.0f});
}

TEST(Mixer, StoppedAndEmptyVoicesAddNothing) {
  MixVoice stopped = voiceOf(clipOf({0.5f}), 1.0f, true);
  // It loops and has a sample to play, so only this flag can silence it.
  stopped.finished = true;
  std::vector<MixVoice> voices{stopped, voiceOf(clipOf({})), voiceOf(nullptr)};
  expectSamples(mix(voices, 2), {0, 0});
  EXPECT_TRUE(voices[1].finished);
  EXPECT_TRUE(voices[2].finished);
}

}  // namespace
}  // namespace engine
