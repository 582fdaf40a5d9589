#pragma once

#include <span>

namespace engine {
class SettingsStore;
}  // namespace engine

// How the computer of a match against the computer plays, chosen on its bet screen and stored:
// EASY banks as soon as it may, NORMAL is the computer as it always played, EXPERT keeps and
// banks as the odds say is best for its own win. All three keep the computer's pace.
enum class ComputerLevel { EASY, NORMAL, EXPERT };

std::span<const char* const> enumNames(ComputerLevel);

// The stored level: 0, 1 or 2 for EASY, NORMAL and EXPERT; absent or anything else is NORMAL.
inline constexpr const char* kComputerLevelKey = "ComputerLevel";

ComputerLevel storedComputerLevel(const engine::SettingsStore& store);
void storeComputerLevel(engine::SettingsStore& store, ComputerLevel level);
