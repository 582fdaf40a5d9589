#pragma once

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// The binary PPM (P6) files that ImageMagick's import writes, read back for pixel checks.
namespace ppm {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // R, G, B per pixel, rows from the top

  Rgb at(int x, int y) const {
    std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {bytes[i], bytes[i + 1], bytes[i + 2]};
  }
};

// The next number of the header, past blanks and # comments.
inline std::optional<int> headerNumber(std::istream& in) {
  while (in) {
    int c = in.peek();
    if (c == '#') {
      std::string comment;
      std::getline(in, comment);
    } else if (std::isspace(c) != 0) {
      in.get();
    } else {
      break;
    }
  }
  int value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

inline std::optional<Image> read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic(2, '\0');
  if (!in.read(magic.data(), 2) || magic != "P6") return std::nullopt;
  auto width = headerNumber(in);
  auto height = headerNumber(in);
  auto maximum = headerNumber(in);
  constexpr int kByteMaximum = 255;
  if (!width || !height || maximum != kByteMaximum || *width <= 0 || *height <= 0) {
    return std::nullopt;
  }
  in.get();  // the one blank before the pixels
  Image image{*width, *height,
              std::vector<std::uint8_t>(std::size_t(*width) * std::size_t(*height) * 3)};
  if (!in.read(reinterpret_cast<char*>(image.bytes.data()), std::streamsize(image.bytes.size()))) {
    return std::nullopt;
  }
  return image;
}

}  // namespace ppm
