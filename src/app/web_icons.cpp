// Draws the web app's icons with the game's own art code at build time: a die showing five on
// the table's felt, filling the square so that a phone may cut it to any shape.
// Usage: farkle_web_icons FOLDER   (writes icon-192.png and icon-512.png there)
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "art/dice_pictures.h"
#include "art/palette.h"
#include "art/raster.h"
#include "backend/sdl/png_writer.h"

namespace {

constexpr int kIconSizes[] = {192, 512};
// The icon is drawn in units of its side.
constexpr float kDieSide = 0.56f;
constexpr float kDieCorner = 0.11f;
constexpr float kPipRadius = 0.05f;
constexpr float kFeltGrain = 0.25f;
constexpr std::uint32_t kGrainSeed = 7;
constexpr art::Point kShadowDrop{0.015f, 0.04f};
constexpr float kShadowBlur = 0.06f;
constexpr int kFaceFive = 4;
constexpr int kUsageError = 2;

engine::Picture drawIcon(int pixels) {
  namespace palette = art::palette;
  art::Canvas canvas(pixels, pixels, float(pixels));
  art::Shape square = art::Shape::rectangle({0.0f, 0.0f, 1.0f, 1.0f});
  canvas.fill(square, art::Paint::radial({0.5f, 0.4f}, 0.8f,
                                         {{0.0f, palette::feltLight}, {1.0f, palette::feltDark}}));
  canvas.grain(square, kFeltGrain, kGrainSeed);
  float left = (1.0f - kDieSide) / 2;
  art::Box dieBox{left, left, left + kDieSide, left + kDieSide};
  art::Shape die = art::Shape::roundedBox(dieBox, kDieCorner);
  canvas.shadow(die, kShadowDrop, kShadowBlur, palette::withAlpha(palette::feltDark, 0.8f));
  canvas.fill(die, art::Paint::linear({left, left}, {left, left + kDieSide},
                                      {{0.0f, palette::ivoryLight}, {1.0f, palette::ivoryShade}}));
  for (art::PipSpot pip : art::pipSpots(kFaceFive)) {
    canvas.fill(art::Shape::disc({left + pip.x * kDieSide, left + pip.y * kDieSide}, kPipRadius),
                palette::pipInk);
  }
  return canvas.finish("web icon");
}

desktop::RgbaImage toImage(const engine::PictureData& picture) {
  constexpr int kChannels = 4;
  constexpr int kBitsPerChannel = 8;
  desktop::RgbaImage image{picture.width, picture.height, {}};
  image.bytes.reserve(picture.pixels().size() * kChannels);
  for (std::uint32_t pixel : picture.pixels()) {
    for (int shift = (kChannels - 1) * kBitsPerChannel; shift >= 0; shift -= kBitsPerChannel) {
      image.bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: farkle_web_icons FOLDER\n";
    return kUsageError;
  }
  std::filesystem::path folder = argv[1];
  for (int size : kIconSizes) {
    std::filesystem::path file = folder / ("icon-" + std::to_string(size) + ".png");
    std::string error;
    if (!desktop::writePng(toImage(*drawIcon(size)), file, error)) {
      std::cerr << "farkle_web_icons: cannot write " << file.string() << ": " << error << '\n';
      return 1;
    }
  }
  return 0;
}
