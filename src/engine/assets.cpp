/*
 * Makes picture pixels and sound samples on first demand and hands out the stored result
 * afterwards. Pictures use a mutex and a flag, because their pixels can be released and drawn
 * again; sounds use a once-flag, because their samples are made a single time.
 */
#include "engine/assets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

PictureData::PictureData(std::string pictureName, int pictureWidth, int pictureHeight,
                         std::vector<std::uint32_t> pixels)
    : name(std::move(pictureName)),
      width(pictureWidth),
      height(pictureHeight),
      drawn_(true),
      pixels_(std::move(pixels)) {}

PictureData::PictureData(std::string pictureName, int pictureWidth, int pictureHeight,
                         Drawing drawing)
    : name(std::move(pictureName)),
      width(pictureWidth),
      height(pictureHeight),
      drawing_(std::move(drawing)) {}

std::shared_ptr<const PictureData> PictureData::drawnWhenAsked(std::string name, int width,
                                                               int height, Drawing drawing) {
  return std::shared_ptr<const PictureData>(
      new PictureData(std::move(name), width, height, std::move(drawing)));
}

// The lock is held while drawing_ runs, so a drawing must not ask for its own picture's pixels.
const std::vector<std::uint32_t>& PictureData::pixels() const {
  const std::lock_guard<std::mutex> lock(drawingNow_);
  if (!drawn_) {
    pixels_ = drawing_();
    drawn_ = true;
  }
  return pixels_;
}

std::vector<std::int16_t> SoundData::compacted(const std::vector<float>& samples) {
  constexpr float kLargest = kCompactSteps - 1.0f;
  std::vector<std::int16_t> steps;
  steps.reserve(samples.size());
  for (float s : samples) {
    // Clamped before the cast, as 1.0 scales to 32768, one more than 16 bits hold, and becomes
    // 32767; -1.0 fits exactly as -32768.
    steps.push_back(
        std::int16_t(std::lround(std::clamp(s * kCompactSteps, -kCompactSteps, kLargest))));
  }
  return steps;
}

// A synthesis that throws leaves the flag unset, so the next caller tries again. It must not call
// seconds() or allSamples() on its own clip, which would re-enter this call.
void SoundData::make() const {
  std::call_once(made_, [this] {
    // A clip is shared read-only once made; its synthesis is its one writer, before any player
    // reads it.
    if (synthesis) synthesis(const_cast<SoundData&>(*this));
  });
}

double SoundData::seconds() const {
  make();
  return sampleRate > 0 ? double(length()) / sampleRate : 0.0;
}

std::vector<float> SoundData::allSamples() const {
  make();
  if (!samples.empty()) return samples;
  std::vector<float> all;
  all.reserve(compactSamples.size());
  for (std::int16_t step : compactSamples) all.push_back(float(step) / kCompactSteps);
  return all;
}

void PictureData::releasePixels() const {
  const std::lock_guard<std::mutex> lock(drawingNow_);
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<std::uint32_t>().swap(pixels_);
  drawn_ = !drawing_;
}

}  // namespace engine
