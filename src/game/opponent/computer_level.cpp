/*
 * Converts the computer level to a stored integer and back, checking its range when read.
 */
#include "game/opponent/computer_level.h"

#include <array>

#include "engine/settings_store.h"

namespace {
// Indexed by the enum's value, so the order must match ComputerLevel; the size also bounds the
// levels accepted from the store.
constexpr std::array<const char*, 3> kLevelNames{"EASY", "NORMAL", "EXPERT"};
}  // namespace

std::span<const char* const> enumNames(ComputerLevel) { return kLevelNames; }

ComputerLevel storedComputerLevel(const engine::SettingsStore& store) {
  const int stored = store.getInt(kComputerLevelKey, static_cast<int>(ComputerLevel::NORMAL));
  // A stored 3 or -1 fails here and yields NORMAL.
  const bool known = stored >= 0 && stored < static_cast<int>(kLevelNames.size());
  return known ? static_cast<ComputerLevel>(stored) : ComputerLevel::NORMAL;
}

void storeComputerLevel(engine::SettingsStore& store, ComputerLevel level) {
  store.setInt(kComputerLevelKey, static_cast<int>(level));
}
