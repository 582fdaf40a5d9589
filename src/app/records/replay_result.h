#pragma once

#include <span>
#include <string>

#include "engine/settings_store.h"

namespace records {

// The line a replay in the window ends on, from the match's set-up and the outcome the replay
// came to: who won and by how much, a tie, a single player's total against the goal, or a match
// given up.
std::string replayResult(std::span<const engine::SettingWrite> setup,
                         std::span<const engine::SettingWrite> outcome);

}  // namespace records
