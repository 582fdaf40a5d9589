#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/settings_store.h"

namespace engine {
class Runtime;
}

namespace records {

// The scene a match is played in, and so the one that is recorded.
inline constexpr const char* kMatchScene = "GAMEPLAY";

// The match's set-up as a record keeps it: the choices the menus left in the app state (mode,
// power dice, names, stake, prizes, goal) and the random source's state as the match begins.
std::vector<engine::SettingWrite> setupOfMatch(engine::Runtime& runtime);

// Puts a record's set-up back: the app state and the random source. Answers why not, when the
// set-up is not one this game can play.
std::optional<std::string> restoreSetup(std::span<const engine::SettingWrite> setup,
                                        engine::Runtime& runtime);

}  // namespace records
