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

}  // namespace

const engine::SoundClip& hudSound(HudSound sound) {
  static const std::array<engine::SoundClip, kRecipes.size()> clips = synthesizeAll();
  return clips.at(static_cast<std::size_t>(sound));
}

}  // namespace art
