#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture made at start-up: straight RGBA pixels, row by row, plus the name scripts and logs
// show for it. Pictures are shared and never change once made, so a backend may cache a texture
// per picture; the one exception is releasePixels.
struct PictureData {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA
};
using Picture = std::shared_ptr<const PictureData>;

// A window's painter that has made a picture's texture, and keeps it for as long as the picture
// lives, frees the pixels so that the picture's memory is not held twice; the name and size stay.
// Nothing else may then read them, so a painter of screenshots keeps them.
inline void releasePixels(const Picture& picture) {
  // Pictures are made as plain data and shared read-only; this is the one writer.
  if (picture) std::vector<std::uint32_t>().swap(const_cast<PictureData&>(*picture).pixels);
}

// A sound clip: mono samples in -1..1 at a fixed rate.
struct SoundData {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};
using SoundClip = std::shared_ptr<const SoundData>;

}  // namespace engine
