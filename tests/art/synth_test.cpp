#include "art/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace art::synth {
namespace {

constexpr double kSecond = 1.0;
const Timbre kSine{1.0f};
const Voice kTone{.timbre = &kSine, .envelope = {.attack = 0.01, .release = 0.05}, .level = 0.5f};

std::size_t sampleAt(double seconds) { return std::size_t(std::lround(seconds * kSampleRate)); }

float peakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(Tone, RisesFromSilenceToItsLevelAndFallsBackToSilence) {
  Track track = Track::oneShot();
  track.add(kTone, {.start = 0.0, .held = 0.2, .hz = 440.0});
  const std::vector<float>& s = track.samples();
  EXPECT_EQ(s.size(), sampleAt(0.25));
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_NEAR(s.back(), 0.0f, 1e-6f);
  EXPECT_NEAR(peakOf(s), kTone.level, 0.01f);
}

// What runs past a loop's end sounds at its start, sample for sample as it would have after the
// end: the loop's seam is then like any other moment.
TEST(Loop, WhatRunsPastTheEndComesBackAtTheStart) {
  const Note late{.start = 0.9, .held = 0.3, .hz = 330.0};
  Track loop = Track::loop(kSecond);
  loop.add(kTone, late);
  Track straight = Track::oneShot();
  straight.add(kTone, late);

  const std::size_t size = sampleAt(kSecond);
  ASSERT_EQ(loop.samples().size(), size);
  ASSERT_GT(straight.samples().size(), size);
  for (std::size_t i = sampleAt(late.start); i < straight.samples().size(); ++i) {
    ASSERT_EQ(loop.samples()[i % size], straight.samples()[i]) << "sample " << i;
  }
}

// A note near the loop's end echoes after its start; none of the repeats is lost at the seam.
TEST(Loop, EchoesWrapRoundTheSeam) {
  constexpr double kDelay = 0.25;
  constexpr float kFeedback = 0.5f;
  Track loop = Track::loop(kSecond);
  loop.add(kTone, {.start = 0.8, .held = 0.02, .hz = 440.0});
  loop.echo(kDelay, kFeedback, 1.0f);
  auto loudestNear = [&](double at) {
    float peak = 0.0f;
    for (std::size_t i = sampleAt(at); i < sampleAt(at + 0.05); ++i) {
      peak = std::max(peak, std::abs(loop.samples()[i]));
    }
    return peak;
  };
  const float first = loudestNear(0.8);
  EXPECT_NEAR(loudestNear(0.05), first * kFeedback, 0.01f) << "the first repeat, past the seam";
  EXPECT_NEAR(loudestNear(0.3), first * kFeedback * kFeedback, 0.01f) << "the second";
  EXPECT_LT(loudestNear(0.55), 0.5f * first * kFeedback * kFeedback) << "and quieter still";
}

// The repeats worked out over the whole track at once, as the echo is defined: each is
// `feedback` times the sound and the repeat a lag before it, and on a loop the start hears the
// end as it sounds after a first pass.
std::vector<float> echoedWhole(std::vector<float> sound, std::size_t lag, bool loops,
                               float feedback, float wet) {
  const std::size_t size = sound.size();
  std::vector<float> repeats(size, 0.0f);
  for (int pass = 0; pass < (loops ? 2 : 1); ++pass) {
    for (std::size_t n = 0; n < size; ++n) {
      if (n < lag && !loops) continue;
      std::size_t from = n < lag ? n + size - lag : n - lag;
      repeats[n] = feedback * (sound[from] + repeats[from]);
    }
  }
  for (std::size_t n = 0; n < size; ++n) sound[n] += repeats[n] * wet;
  return sound;
}

// The echo keeps only a lag of repeats while it works: sample for sample it must be what the
// whole track's repeats give, with lags short and long against the loop, and on a one-shot.
TEST(Echo, GivesTheRepeatsOfTheWholeTrackSampleForSample) {
  struct Case {
    bool loops;
    double delay;
  };
  for (Case c : {Case{true, 0.25}, Case{true, 0.7}, Case{false, 0.25}, Case{false, 0.7}}) {
    Track track = c.loops ? Track::loop(kSecond) : Track::oneShot();
    track.add(kTone, {.start = 0.1, .held = 0.2, .hz = 440.0});
    track.add(kTone, {.start = c.loops ? 0.85 : 0.6, .held = 0.3, .hz = 330.0});
    constexpr float kFeedback = 0.4f;
    constexpr float kWet = 0.6f;
    const std::vector<float> expected =
        echoedWhole(track.samples(), sampleAt(c.delay), c.loops, kFeedback, kWet);
    track.echo(c.delay, kFeedback, kWet);
    ASSERT_EQ(track.samples().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(track.samples()[i], expected[i])
          << (c.loops ? "loop" : "one-shot") << ", delay " << c.delay << ", sample " << i;
    }
  }
}

TEST(Track, NormalizeScalesTheLoudestSampleToThePeak) {
  Track track = Track::oneShot();
  track.add(kTone, {.start = 0.0, .held = 0.1, .hz = 200.0});
  track.normalize(0.8f);
  EXPECT_FLOAT_EQ(peakOf(track.samples()), 0.8f);
}

}  // namespace
}  // namespace art::synth
