#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture made at start-up: straight RGBA pixels, row by row, plus the name scripts and logs
// show for it. Pictures are shared and never change once made, so a backend may cache a texture
// per picture.
struct PictureData {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA
};
using Picture = std::shared_ptr<const PictureData>;

// A sound clip: mono samples in -1..1 at a fixed rate.
struct SoundData {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};
using SoundClip = std::shared_ptr<const SoundData>;

}  // namespace engine
