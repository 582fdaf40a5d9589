#include "engine/assets.h"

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

const std::vector<std::uint32_t>& PictureData::pixels() const {
  const std::lock_guard<std::mutex> lock(drawingNow_);
  if (!drawn_) {
    pixels_ = drawing_();
    drawn_ = true;
  }
  return pixels_;
}

void PictureData::releasePixels() const {
  const std::lock_guard<std::mutex> lock(drawingNow_);
  std::vector<std::uint32_t>().swap(pixels_);
  drawn_ = !drawing_;
}

}  // namespace engine
