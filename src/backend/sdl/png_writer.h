#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

// An 8-bit RGBA image, rows top to bottom, four bytes a pixel in R, G, B, A order.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// The image as a PNG file. The pixels go in uncompressed deflate blocks: screenshots are for
// tests and bug reports, so a few megabytes matter less than needing no compression library.
std::vector<std::uint8_t> encodePng(const RgbaImage& image);
bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace desktop
