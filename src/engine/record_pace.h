#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The steps of the game clock between two recorded inputs, as runs of equal steps: a window's
// frames vary, a script's and a simulation's mostly do not.
struct PaceRun {
  std::uint32_t count = 0;
  double seconds = 0.0;
};

std::vector<PaceRun> runsOf(const std::vector<double>& pace);
std::vector<double> stepsOf(const std::vector<PaceRun>& runs);

// As the settings file keeps a pace: each run a count (4 bytes) then a step (the 8 bytes of a
// double), little-endian. Bytes that are no such runs decode to nothing.
std::string encodePace(const std::vector<double>& pace);
std::optional<std::vector<double>> decodePace(std::string_view bytes);

}  // namespace engine
