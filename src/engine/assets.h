#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A picture: straight RGBA pixels, row by row, plus the name scripts and logs show for it. The
// game's own pictures are drawn by code, and only when something first asks for their pixels: a
// headless run, which never paints, draws none of them, and a window only those it shows.
// Pictures are shared and look the same for as long as they live, so a backend may cache a
// texture per picture.
class PictureData {
 public:
  using Drawing = std::function<std::vector<std::uint32_t>()>;

  // A picture whose pixels are given now.
  PictureData(std::string pictureName, int pictureWidth, int pictureHeight,
              std::vector<std::uint32_t> pixels);
  // A picture whose pixels `drawing` makes (width × height of them) on the first ask.
  static std::shared_ptr<const PictureData> drawnWhenAsked(std::string name, int width, int height,
                                                           Drawing drawing);
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;

  std::string name;
  int width = 0;
  int height = 0;

  // 0xRRGGBBAA. The first ask draws them, on whichever thread asks first; the others wait for
  // it. The reference stays good until releasePixels.
  const std::vector<std::uint32_t>& pixels() const;

  // A window's painter that has made a picture's texture, and keeps it for as long as the
  // picture lives, frees the pixels so that the picture's memory is not held twice; the name and
  // size stay. A drawn picture is drawn again if anything asks later; one whose pixels were
  // given has none left, so a painter of screenshots keeps them.
  void releasePixels() const;

 private:
  PictureData(std::string pictureName, int pictureWidth, int pictureHeight, Drawing drawing);

  Drawing drawing_;  // none for a picture whose pixels were given
  mutable std::mutex drawingNow_;
  mutable bool drawn_ = false;
  mutable std::vector<std::uint32_t> pixels_;
};
using Picture = std::shared_ptr<const PictureData>;

inline void releasePixels(const Picture& picture) {
  if (picture) picture->releasePixels();
}

// A sound clip: mono samples in -1..1 at a fixed rate. A long clip kept for the whole run, the
// music, holds them as 16-bit steps instead, in half the memory: a clip has the one or the other,
// and whoever plays it reads through length() and sample().
struct SoundData {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  std::vector<std::int16_t> compactSamples;  // steps of 1 / kCompactSteps
  // Set for a clip whose samples are synthesised only when something is about to play it, as
  // the music is: a headless run, which plays nothing aloud, never synthesises it.
  std::function<void(SoundData&)> synthesis;

  // Synthesises the samples of a clip that has a synthesis, once, on whichever thread asks
  // first; the others wait for it. A player makes each clip before its mixer sees it: the mixer
  // reads the samples from the sound device's own thread, where nothing may wait.
  void make() const;

  static constexpr float kCompactSteps = 32768.0f;
  // Samples in -1..1 as 16-bit steps, rounded, the full scale clipped to the largest step.
  static std::vector<std::int16_t> compacted(const std::vector<float>& samples);

  std::size_t length() const { return samples.empty() ? compactSamples.size() : samples.size(); }
  float sample(std::size_t i) const {
    return samples.empty() ? float(compactSamples[i]) / kCompactSteps : samples[i];
  }
  // Every sample as a float, for a player that takes them all at once; made first.
  std::vector<float> allSamples() const;
  // Made first.
  double seconds() const;

 private:
  mutable std::once_flag made_;
};
using SoundClip = std::shared_ptr<const SoundData>;

}  // namespace engine
