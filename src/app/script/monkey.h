#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace script {

// What random play found broken: the seed and the action number that replay it, and what broke.
struct MonkeyFailure {
  std::uint64_t seed = 0;
  int action = 0;
  std::string broken;
};

struct MonkeyRun {
  std::optional<MonkeyFailure> failure;
  // Sums up every choice the monkey made and what it could choose from: equal for equal seeds.
  std::uint64_t fingerprint = 0;
};

// Plays `actions` random actions on whatever the screen offers, from the start-up scene on:
// taps, presses, slides, typed text, the back key, advert outcomes and waits, the same ones for
// the same seed. After each action it checks what must always hold: each player's grand total
// is the sum of their round entries, the free list holds each die at most once, the current
// board row shows exactly its first LevelDiceIndexCounter slots, and the wallet changes only by
// the game's own movements. Stops at the first thing found broken.
MonkeyRun playMonkey(std::uint64_t seed, int actions);

}  // namespace script
