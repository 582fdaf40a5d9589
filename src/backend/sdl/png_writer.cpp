#include "backend/sdl/png_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace desktop {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColorTypeRgba = 6;
constexpr std::uint8_t kNoFilter = 0;
constexpr std::size_t kBytesPerPixel = 4;
// A stored deflate block holds at most this many bytes.
constexpr std::size_t kStoredBlockLimit = 0xFFFF;
// zlib header: deflate with a 32K window, no preset dictionary, header check bits filled in.
constexpr std::array<std::uint8_t, 2> kZlibHeader{0x78, 0x01};
constexpr std::uint32_t kAdlerModulus = 65521;
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320U;

void putBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void putLittleEndian16(Bytes& out, std::size_t value) {
  out.push_back(std::uint8_t(value & 0xFFU));
  out.push_back(std::uint8_t((value >> 8) & 0xFFU));
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < t.size(); ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFU] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

std::uint32_t adler32(const Bytes& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % kAdlerModulus;
    b = (b + a) % kAdlerModulus;
  }
  return (b << 16) | a;
}

void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
  putBigEndian(out, std::uint32_t(data.size()));
  std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

Bytes header(const RgbaImage& image) {
  Bytes data;
  putBigEndian(data, std::uint32_t(image.width));
  putBigEndian(data, std::uint32_t(image.height));
  // Bit depth, colour type, then default compression, filter and no interlace.
  data.insert(data.end(), {kBitDepth, kColorTypeRgba, 0, 0, 0});
  return data;
}

// Each row goes out unfiltered, behind its filter-type byte.
Bytes scanlines(const RgbaImage& image) {
  std::size_t rowBytes = std::size_t(image.width) * kBytesPerPixel;
  Bytes raw;
  raw.reserve((rowBytes + 1) * std::size_t(image.height));
  for (std::size_t row = 0; row < std::size_t(image.height); ++row) {
    raw.push_back(kNoFilter);
    auto begin = image.bytes.begin() + std::ptrdiff_t(row * rowBytes);
    raw.insert(raw.end(), begin, begin + std::ptrdiff_t(rowBytes));
  }
  return raw;
}

Bytes storedZlib(const Bytes& raw) {
  Bytes out(kZlibHeader.begin(), kZlibHeader.end());
  std::size_t at = 0;
  do {
    std::size_t length = std::min(kStoredBlockLimit, raw.size() - at);
    bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    putLittleEndian16(out, length);
    putLittleEndian16(out, ~length & kStoredBlockLimit);
    out.insert(out.end(), raw.begin() + std::ptrdiff_t(at),
               raw.begin() + std::ptrdiff_t(at + length));
    at += length;
  } while (at < raw.size());
  putBigEndian(out, adler32(raw));
  return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbaImage& image) {
  Bytes out(kSignature.begin(), kSignature.end());
  putChunk(out, "IHDR", header(image));
  putChunk(out, "IDAT", storedZlib(scanlines(image)));
  putChunk(out, "IEND", {});
  return out;
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
  Bytes png = encodePng(image);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  stream.close();
  if (!stream) {
    error = fmt::format("cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace desktop
