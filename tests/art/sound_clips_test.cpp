#include "art/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace art {
namespace {

struct Effect {
  HudSound sound;
  std::string name;
};

const std::vector<Effect> kEffects{
    {HudSound::ButtonClick, "ButtonClick"}, {HudSound::CupTap, "CupTap"},
    {HudSound::DiceClick, "DiceClick"},     {HudSound::Farkle, "Farkle"},
    {HudSound::FreeRoll, "FreeRoll"},       {HudSound::GameFailed, "GameFailed"},
    {HudSound::GameOver, "GameOver"},       {HudSound::PowerUse, "PowerUse"},
    {HudSound::RoundUp, "RoundUp"},         {HudSound::DiceRoll, "DiceRoll"},
    {HudSound::DiceShoot, "DiceShoot"},
};

using Samples = std::vector<float>;

float peakOf(const Samples& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

float rmsOf(const Samples& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * double(s[i]);
  return float(std::sqrt(sum / double(to - from)));
}

// How alike two stretches of sound are in shape, 1 for the same wave at any loudness.
float likeness(const float* a, const float* b, std::size_t count) {
  double ab = 0.0;
  double aa = 0.0;
  double bb = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    ab += double(a[i]) * double(b[i]);
    aa += double(a[i]) * double(a[i]);
    bb += double(b[i]) * double(b[i]);
  }
  return aa > 0.0 && bb > 0.0 ? float(std::abs(ab) / std::sqrt(aa * bb)) : 1.0f;
}

std::size_t samplesIn(const engine::SoundData& clip, double seconds) {
  return std::size_t(seconds * clip.sampleRate);
}

// --- The effects ----------------------------------------------------------------------------

// Audible, under the mixer's clamp even with the music beneath, and starting and ending at
// silence so that no effect clicks as it starts or stops.
TEST(EffectClips, EachIsNamedAudibleBoundedAndEdgedWithSilence) {
  constexpr float kSilence = 1e-3f;
  for (const Effect& e : kEffects) {
    const engine::SoundData& clip = *hudSound(e.sound);
    SCOPED_TRACE(e.name);
    EXPECT_EQ(clip.name, e.name);
    EXPECT_GT(clip.sampleRate, 0);
    EXPECT_GT(clip.seconds(), 0.02);
    EXPECT_LT(clip.seconds(), 2.0) << "an effect must not hold up the game";
    EXPECT_GT(peakOf(clip.samples), 0.3f);
    EXPECT_LE(peakOf(clip.samples), 0.6f);
    EXPECT_GT(rmsOf(clip.samples, 0, clip.samples.size()), 0.03f);
    EXPECT_LT(std::abs(clip.samples.front()), kSilence);
    EXPECT_LT(std::abs(clip.samples.back()), kSilence);
  }
}

// A player tells what happened by ear, so no two effects may be the same sound; a clip bound
// twice or a recipe copied unchanged would be.
TEST(EffectClips, NoTwoSoundAlike) {
  constexpr float kMostAlike = 0.5f;
  for (std::size_t a = 0; a < kEffects.size(); ++a) {
    for (std::size_t b = a + 1; b < kEffects.size(); ++b) {
      const Samples& first = hudSound(kEffects[a].sound)->samples;
      const Samples& second = hudSound(kEffects[b].sound)->samples;
      std::size_t shared = std::min(first.size(), second.size());
      EXPECT_LT(likeness(first.data(), second.data(), shared), kMostAlike)
          << kEffects[a].name << " and " << kEffects[b].name;
    }
  }
}

// --- The music ------------------------------------------------------------------------------

TEST(MusicLoop, LongEnoughNotToTireAndQuietUnderTheEffects) {
  const engine::SoundData& music = *musicLoop();
  EXPECT_EQ(music.name, "MenuMusic");
  EXPECT_GE(music.seconds(), 30.0);
  EXPECT_LE(music.seconds(), 60.0);
  float quietestEffect = 1.0f;
  for (const Effect& e : kEffects) {
    quietestEffect = std::min(quietestEffect, peakOf(hudSound(e.sound)->samples));
  }
  const Samples s = music.allSamples();
  EXPECT_LT(peakOf(s), 0.6f * quietestEffect);
  EXPECT_GT(rmsOf(s, 0, s.size()), 0.02f);
}

// The loop plays round and round: its last sample must lead into its first as smoothly as one
// sample leads into the next anywhere else, and it must not fade out and in round the seam,
// which would be heard as a gap every time.
TEST(MusicLoop, TheSeamHasNoJumpAndNoGap) {
  const Samples s = musicLoop()->allSamples();
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  auto usual = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), usual, steps.end());
  const float usualStep = *usual;
  EXPECT_LE(std::abs(s.front() - s.back()), usualStep);

  const std::size_t halfSecond = samplesIn(*musicLoop(), 0.5);
  const float overall = rmsOf(s, 0, s.size());
  EXPECT_GT(rmsOf(s, s.size() - halfSecond, s.size()), 0.5f * overall) << "the end";
  EXPECT_GT(rmsOf(s, 0, halfSecond), 0.5f * overall) << "the start";
}

// A short figure repeated would tire the ear however long the loop: its four quarters, one
// phrase each, must all differ.
TEST(MusicLoop, EveryPhraseIsItsOwn) {
  constexpr std::size_t kPhrases = 4;
  constexpr float kMostAlike = 0.6f;
  const Samples s = musicLoop()->allSamples();
  const std::size_t phrase = s.size() / kPhrases;
  for (std::size_t a = 0; a < kPhrases; ++a) {
    for (std::size_t b = a + 1; b < kPhrases; ++b) {
      EXPECT_LT(likeness(&s[a * phrase], &s[b * phrase], phrase), kMostAlike)
          << "phrases " << a + 1 << " and " << b + 1;
    }
  }
}

TEST(Sounds, SynthesizedTheSameEveryTime) {
  EXPECT_EQ(synthesizeMusicLoop()->allSamples(), musicLoop()->allSamples());
  EXPECT_EQ(synthesizeHudSound(HudSound::DiceRoll)->samples, hudSound(HudSound::DiceRoll)->samples);
}

}  // namespace
}  // namespace art
