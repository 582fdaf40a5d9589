#include "art/sound_clips.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "art/effect_sounds.h"
#include "art/music_loop.h"
#include "art/synth.h"

namespace art {

namespace {

constexpr std::size_t kHudSoundCount = static_cast<std::size_t>(HudSound::DiceShoot) + 1;

// In the order of HudSound.
constexpr std::array<const char*, kHudSoundCount> kHudSoundNames{
    "ButtonClick", "CupTap",   "DiceClick", "Farkle",   "FreeRoll",  "GameFailed",
    "GameOver",    "PowerUse", "RoundUp",   "DiceRoll", "DiceShoot",
};

engine::SoundClip clipOf(std::string name, synth::Track track) {
  auto clip = std::make_shared<engine::SoundData>();
  clip->name = std::move(name);
  clip->sampleRate = synth::kSampleRate;
  clip->samples = std::move(track).takeSamples();
  return clip;
}

// The music is most of the sound the game holds: it is synthesised only when it is about to
// play, and keeps 16-bit steps, which no ear tells from the floats at the music's quiet level.
engine::SoundClip musicClip() {
  auto clip = std::make_shared<engine::SoundData>();
  clip->name = "MenuMusic";
  clip->sampleRate = synth::kSampleRate;
  clip->synthesis = [](engine::SoundData& music) {
    music.compactSamples = engine::SoundData::compacted(musicTrack().takeSamples());
  };
  return clip;
}

std::array<engine::SoundClip, kHudSoundCount> synthesizeAll() {
  std::array<engine::SoundClip, kHudSoundCount> clips;
  for (std::size_t i = 0; i < kHudSoundCount; ++i) clips[i] = synthesizeHudSound(HudSound(i));
  return clips;
}

}  // namespace

engine::SoundClip synthesizeHudSound(HudSound sound) {
  return clipOf(kHudSoundNames.at(static_cast<std::size_t>(sound)), effectSound(sound));
}

engine::SoundClip synthesizeMusicLoop() {
  engine::SoundClip music = musicClip();
  music->make();
  return music;
}

const engine::SoundClip& musicLoop() {
  static const engine::SoundClip clip = musicClip();
  return clip;
}

const engine::SoundClip& hudSound(HudSound sound) {
  static const std::array<engine::SoundClip, kHudSoundCount> clips = synthesizeAll();
  return clips.at(static_cast<std::size_t>(sound));
}

}  // namespace art
