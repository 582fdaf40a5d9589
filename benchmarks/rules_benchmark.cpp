#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

namespace {

// Every throw of the given number of dice, so each run sees the game's whole mix of patterns.
std::vector<std::vector<rules::Face>> everyThrowOf(std::size_t dice) {
  std::vector<std::vector<rules::Face>> throws;
  std::vector<rules::Face> faces(dice, 0);
  for (;;) {
    throws.push_back(faces);
    std::size_t die = 0;
    while (die < dice && ++faces[die] == rules::kFaceCount) faces[die++] = 0;
    if (die == dice) return throws;
  }
}

// A board row holds its dice highest face first.
std::vector<std::vector<rules::Face>> everyRowOf(std::size_t dice) {
  std::vector<std::vector<rules::Face>> rows = everyThrowOf(dice);
  for (std::vector<rules::Face>& row : rows) std::sort(row.begin(), row.end(), std::greater<>());
  return rows;
}

void analyseThrow(benchmark::State& state) {
  const auto throws = everyThrowOf(static_cast<std::size_t>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules::analyseThrow(throws[next]));
    if (++next == throws.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void scoreRow(benchmark::State& state) {
  const auto rows = everyRowOf(static_cast<std::size_t>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules::scoreRow(rows[next]));
    if (++next == rows.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(analyseThrow)->DenseRange(1, static_cast<int>(rules::kMaxDice));
BENCHMARK(scoreRow)->DenseRange(1, static_cast<int>(rules::kMaxDice));

BENCHMARK_MAIN();
