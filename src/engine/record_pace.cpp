/*
 * Packs the frame steps between inputs into 12-byte records and back. Encoding folds equal
 * neighbours into runs, then writes each run's count and the bits of its step; decoding checks
 * each record before stepsOf expands the runs. Steps are compared and stored by their bits, so a
 * step that decodes is exactly the one written.
 */
#include "engine/record_pace.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kStepBytes = 8;
constexpr std::size_t kRunBytes = kCountBytes + kStepBytes;
constexpr unsigned kBitsPerByte = 8;
constexpr unsigned kByteMask = 0xff;
// A million frames between two inputs is over four hours of a window at rest: beyond that, the
// bytes are not a pace.
constexpr std::uint32_t kMostFramesInARun = 1'000'000;

void putLittleEndian(std::string& out, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    // Lowest byte first, whatever the machine's own order: 300 in four bytes is 2c 01 00 00.
    out += static_cast<char>((value >> (kBitsPerByte * i)) & kByteMask);
  }
}

std::uint64_t readLittleEndian(std::string_view in, std::size_t bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    // Through unsigned char, since a signed char of 0x80 or more would fill the higher bits with
    // ones; widened before the shift, which reaches 56 bits.
    value |= std::uint64_t(static_cast<unsigned char>(in[i])) << (kBitsPerByte * i);
  }
  return value;
}

// A double's bits and back. The browser build's standard library has no std::bit_cast yet.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double doubleOf(std::uint64_t bits) {
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

std::vector<PaceRun> runsOf(const std::vector<double>& pace) {
  std::vector<PaceRun> runs;
  for (double step : pace) {
    // By bits, so 0.0 and -0.0 stay separate runs: 0.5, 0.5, 0.25 gives {2, 0.5}, {1, 0.25}.
    if (!runs.empty() && bitsOf(runs.back().seconds) == bitsOf(step)) {
      ++runs.back().count;
    } else {
      runs.push_back({1, step});
    }
  }
  return runs;
}

std::vector<double> stepsOf(const std::vector<PaceRun>& runs) {
  std::vector<double> pace;
  for (const PaceRun& run : runs) pace.insert(pace.end(), run.count, run.seconds);
  return pace;
}

std::string encodePace(const std::vector<double>& pace) {
  std::string bytes;
  for (const PaceRun& run : runsOf(pace)) {
    putLittleEndian(bytes, run.count, kCountBytes);
    putLittleEndian(bytes, bitsOf(run.seconds), kStepBytes);
  }
  return bytes;
}

std::optional<std::vector<double>> decodePace(std::string_view bytes) {
  // Whole records only, so the reads below stay inside the bytes. Empty input passes and gives an
  // empty pace, not nullopt.
  if (bytes.size() % kRunBytes != 0) return std::nullopt;
  std::vector<PaceRun> runs;
  for (std::size_t at = 0; at < bytes.size(); at += kRunBytes) {
    const auto count = static_cast<std::uint32_t>(readLittleEndian(bytes.substr(at), kCountBytes));
    const auto seconds = doubleOf(readLittleEndian(bytes.substr(at + kCountBytes), kStepBytes));
    // Each count is bounded before stepsOf turns it into that many doubles. isfinite also stops
    // NaN, which the comparison with zero would let through.
    if (count == 0 || count > kMostFramesInARun || !std::isfinite(seconds) || seconds < 0.0) {
      return std::nullopt;
    }
    runs.push_back({count, seconds});
  }
  return stepsOf(runs);
}

}  // namespace engine
