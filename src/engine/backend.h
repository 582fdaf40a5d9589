#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets.h"
#include "engine/math.h"

namespace engine {

// What a backend implements so the engine can be heard and its text measured (drawing goes
// through a Painter, engine/render/painter.h). The engine ships a headless implementation of
// each; the desktop backend plays through SDL.

class AudioOutput {
 public:
  using Voice = std::uint64_t;
  virtual ~AudioOutput() = default;
  // Starts a clip; a looping voice plays until stopped.
  virtual Voice play(const SoundClip& clip, float volume, bool loop) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  virtual void stop(Voice voice) = 0;
  virtual bool playing(Voice voice) const = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The size a line of text takes at a font size, in the same units as the size.
  virtual Vec2 measure(std::string_view text, float fontSize) const = 0;
};

}  // namespace engine
