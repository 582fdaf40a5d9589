#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "game/rules/match_rules.h"
#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

// A match against the computer played on the scoring rules alone, with no scene, no clock and no
// power dice: what `farkle simulate` would cost if the table cost nothing. Its matches per second
// are the yardstick for the scene-driven run.

namespace {

constexpr int kPlayers = 2;
constexpr std::size_t kFewDiceLeft = 3;
constexpr int kBanksEarly = 2;

struct Player {
  int total = 0;
  int farkles = 0;  // in a row
};

// Every lit die goes to the row, as both players in a simulation do; player 1 banks early now
// and then, the computer only when few dice are left.
bool banks(int turnScore, std::size_t diceLeft, bool computer, engine::Random& random) {
  if (turnScore < rules::kBankThreshold) return false;
  if (diceLeft < kFewDiceLeft) return true;
  return !computer && random.range(0, kBanksEarly) == 0;
}

int playTurn(Player& player, bool computer, engine::Random& random) {
  std::size_t free = rules::kMaxDice;
  int turnScore = 0;
  std::array<rules::Face, rules::kMaxDice> faces{};
  for (;;) {
    for (std::size_t die = 0; die < free; ++die) faces[die] = random.range(0, rules::kFaceCount);
    const std::span<const rules::Face> thrown(faces.data(), free);
    const rules::ThrowAnalysis analysis = rules::analyseThrow(thrown);
    if (analysis.isFarkle) {
      ++player.farkles;
      return player.farkles % rules::kFarklesForPenalty == 0 ? rules::kFarklePenalty : 0;
    }
    std::array<rules::Face, rules::kMaxDice> row{};
    std::size_t kept = 0;
    for (std::size_t die : analysis.litDice) row[kept++] = thrown[die];
    turnScore += rules::scoreRow(std::span<const rules::Face>(row.data(), kept)).points;
    free -= kept;
    player.farkles = 0;
    if (free == 0) {
      free = rules::kMaxDice;  // a free roll, which is always thrown
      continue;
    }
    if (banks(turnScore, free, computer, random)) return turnScore;
  }
}

int playMatch(std::uint64_t seed) {
  engine::Random random(seed);
  std::array<Player, kPlayers> players{};
  for (int round = 0; round < rules::kRoundCount; ++round) {
    for (int p = 0; p < kPlayers; ++p) {
      players[static_cast<std::size_t>(p)].total +=
          playTurn(players[static_cast<std::size_t>(p)], p == 1, random);
    }
  }
  return players[0].total - players[1].total;
}

void pureRulesMatch(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(playMatch(seed++));
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(pureRulesMatch)->Unit(benchmark::kMicrosecond);
