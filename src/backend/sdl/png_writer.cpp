/*
 * Builds a PNG in memory and then writes it to disk. encodePng() lays out the rows, compresses
 * them, then puts the signature and three chunks together in the order IHDR, IDAT, IEND;
 * writePng() encodes before it opens the file, so a failed compression leaves an existing file
 * untouched. image.bytes must hold at least width * height * 4 values, which scanlines() relies
 * on.
 */
#include "backend/sdl/png_writer.h"

#include <fmt/format.h>
#include <zlib.h>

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

// Highest byte first: 258 goes out as 0, 0, 1, 2.
void putBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// A chunk's check covers its type and its data.
std::uint32_t chunkCrc(const std::uint8_t* data, std::size_t size) {
  return std::uint32_t(::crc32(::crc32(0L, nullptr, 0), data, uInt(size)));
}

// The length counts the data alone, while the check starts at the type, so typeAt is taken after
// the length is in. IEND has no data: its length is 0 and its check covers just the four letters.
void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
  putBigEndian(out, std::uint32_t(data.size()));
  std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian(out, chunkCrc(out.data() + typeAt, out.size() - typeAt));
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
  // One extra byte a row for the filter type: an image 2 wide and 3 high takes (8 + 1) * 3 = 27
  // bytes.
  raw.reserve((rowBytes + 1) * std::size_t(image.height));
  for (std::size_t row = 0; row < std::size_t(image.height); ++row) {
    raw.push_back(kNoFilter);
    auto begin = image.bytes.begin() + std::ptrdiff_t(row * rowBytes);
    raw.insert(raw.end(), begin, begin + std::ptrdiff_t(rowBytes));
  }
  return raw;
}

// A zlib stream, as a PNG's image data must be.
std::optional<Bytes> deflated(const Bytes& raw) {
  // compressBound gives the worst case; compress2 then sets size to the bytes used, and the rest
  // is cut off.
  uLongf size = compressBound(uLong(raw.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePng(const RgbaImage& image) {
  std::optional<Bytes> pixels = deflated(scanlines(image));
  if (!pixels) return std::nullopt;
  Bytes out(kSignature.begin(), kSignature.end());
  putChunk(out, "IHDR", header(image));
  putChunk(out, "IDAT", *pixels);
  putChunk(out, "IEND", {});
  return out;
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
  std::optional<Bytes> png = encodePng(image);
  if (!png) {
    error = fmt::format("cannot compress the pixels of {}", file.string());
    return false;
  }
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  stream.close();
  // Checked after close(), which flushes: a failed open, write or flush shows here.
  if (!stream) {
    error = fmt::format("cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace desktop
