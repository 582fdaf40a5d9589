#include "art/sound_clips.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>

namespace art {

namespace {

constexpr int kSampleRate = 22050;
constexpr float kPeak = 0.6f;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A short tone that glides from one pitch to another and fades out; `rattle` mixes in noise for
// the sounds of dice, which have no clear pitch.
struct ToneRecipe {
  const char* name;
  double startHz;
  double endHz;
  double seconds;
  float rattle;  // 0: pure tone, 1: pure noise
};

// In the order of HudSound.
constexpr std::array<ToneRecipe, 11> kRecipes{{
    {"ButtonClick", 1200.0, 900.0, 0.05, 0.1f},
    {"CupTap", 300.0, 220.0, 0.08, 0.4f},
    {"DiceClick", 1800.0, 1500.0, 0.04, 0.3f},
    {"Farkle", 330.0, 110.0, 0.6, 0.1f},
    {"FreeRoll", 440.0, 1320.0, 0.5, 0.0f},
    {"GameFailed", 392.0, 98.0, 0.9, 0.0f},
    {"GameOver", 523.0, 1046.0, 0.9, 0.0f},
    {"PowerUse", 660.0, 1760.0, 0.35, 0.05f},
    {"RoundUp", 660.0, 880.0, 0.2, 0.0f},
    {"DiceRoll", 180.0, 140.0, 0.4, 0.8f},
    {"DiceShoot", 250.0, 120.0, 0.25, 0.7f},
}};
static_assert(kRecipes.size() == static_cast<std::size_t>(HudSound::DiceShoot) + 1);

engine::SoundClip synthesize(const ToneRecipe& recipe) {
  auto clip = std::make_shared<engine::SoundData>();
  clip->name = recipe.name;
  clip->sampleRate = kSampleRate;
  auto count = static_cast<std::size_t>(recipe.seconds * kSampleRate);
  clip->samples.resize(count);
  std::minstd_rand noise(static_cast<std::minstd_rand::result_type>(count));
  std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    double progress = double(i) / double(count);
    phase += kTwoPi * (recipe.startHz + (recipe.endHz - recipe.startHz) * progress) / kSampleRate;
    auto tone = static_cast<float>(std::sin(phase));
    float mixed = tone * (1.0f - recipe.rattle) + spread(noise) * recipe.rattle;
    auto fade = static_cast<float>(1.0 - progress);
    clip->samples[i] = mixed * fade * fade * kPeak;
  }
  return clip;
}

std::array<engine::SoundClip, kRecipes.size()> synthesizeAll() {
  std::array<engine::SoundClip, kRecipes.size()> clips;
  for (std::size_t i = 0; i < kRecipes.size(); ++i) clips[i] = synthesize(kRecipes[i]);
  return clips;
}

// The music: one note after another, each fading in and out to silence, so the loop's end meets
// its start. A broken chord of C major climbing and falling, over its root an octave down.
constexpr std::array<double, 8> kMelodyHz{261.63, 329.63, 392.0, 523.25,
                                          659.25, 523.25, 392.0, 329.63};
constexpr double kNoteSeconds = 0.35;
constexpr double kBassHz = 130.81;
constexpr float kMelodyLevel = 0.25f;
constexpr float kBassLevel = 0.12f;

engine::SoundClip synthesizeMusic() {
  auto clip = std::make_shared<engine::SoundData>();
  clip->name = "MenuMusic";
  clip->sampleRate = kSampleRate;
  auto perNote = static_cast<std::size_t>(kNoteSeconds * kSampleRate);
  clip->samples.reserve(perNote * kMelodyHz.size());
  for (std::size_t n = 0; n < kMelodyHz.size(); ++n) {
    for (std::size_t i = 0; i < perNote; ++i) {
      double t = double(i) / kSampleRate;
      auto envelope = static_cast<float>(std::sin(std::numbers::pi * double(i) / double(perNote)));
      auto melody = static_cast<float>(std::sin(kTwoPi * kMelodyHz[n] * t));
      auto bass = static_cast<float>(std::sin(kTwoPi * kBassHz * t));
      clip->samples.push_back(envelope * (melody * kMelodyLevel + bass * kBassLevel));
    }
  }
  return clip;
}

}  // namespace

const engine::SoundClip& musicLoop() {
  static const engine::SoundClip clip = synthesizeMusic();
  return clip;
}

const engine::SoundClip& hudSound(HudSound sound) {
  static const std::array<engine::SoundClip, kRecipes.size()> clips = synthesizeAll();
  return clips.at(static_cast<std::size_t>(sound));
}

}  // namespace art
