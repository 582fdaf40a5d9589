/*
 * Translates between the simulated modes and their names through one table, searched in either
 * direction.
 */
#include "app/simulation_options.h"

#include <array>
#include <utility>

namespace app {

namespace {

// A new mode needs an entry here and a larger array size; without one its name comes out empty.
constexpr std::array<std::pair<SimulatedMode, const char*>, 3> kModeNames{{
    {SimulatedMode::SinglePlayer, "SINGLE_PLAYER"},
    {SimulatedMode::MultiPlayer, "MULTI_PLAYER"},
    {SimulatedMode::VsComputer, "VsCOMPUTER"},
}};

}  // namespace

const char* simulatedModeName(SimulatedMode mode) {
  for (const auto& [named, name] : kModeNames) {
    if (named == mode) return name;
  }
  return "";
}

std::optional<SimulatedMode> simulatedModeNamed(std::string_view name) {
  for (const auto& [mode, modeName] : kModeNames) {
    // The match is exact, upper and lower case included.
    if (name == modeName) return mode;
  }
  return std::nullopt;
}

}  // namespace app
