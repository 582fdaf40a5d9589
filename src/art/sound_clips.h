#pragma once

#include "engine/assets.h"

namespace art {

// The match's sound effects. Each has a clip of its own name, so a test or a script can tell
// from the audio output which effect played.
enum class HudSound {
  ButtonClick,
  CupTap,
  DiceClick,
  Farkle,
  FreeRoll,
  GameFailed,
  GameOver,
  PowerUse,
  RoundUp,
  DiceRoll,
  DiceShoot,
};

// The clip, synthesized on first use and shared for the rest of the run.
const engine::SoundClip& hudSound(HudSound sound);

// The menus' background music: a quiet tune of sixteen bars over a pad and a bass, close to a
// minute long, that loops without a seam. Its clip is named "MenuMusic"; its samples are
// synthesized the first time it is about to play (engine::SoundData::make).
const engine::SoundClip& musicLoop();

// Fresh syntheses, for measuring what start-up synthesis costs and for checking that it gives
// the same samples every time; the game uses the shared clips.
engine::SoundClip synthesizeHudSound(HudSound sound);
engine::SoundClip synthesizeMusicLoop();

}  // namespace art
