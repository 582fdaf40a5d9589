#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// An 8-bit RGBA image, rows top to bottom, four bytes a pixel in R, G, B, A order.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// The image as a PNG file, its pixels deflated by zlib; none when zlib cannot compress them.
std::optional<std::vector<std::uint8_t>> encodePng(const RgbaImage& image);
bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace desktop
