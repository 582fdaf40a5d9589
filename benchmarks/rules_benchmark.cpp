#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

namespace {

// Every throw of the given number of dice, so each run sees the game's whole mix of patterns.
// They lie side by side, as a throw does in the cup's array, so a run measures the rules rather
// than a walk over thousands of separate allocations.
class EveryThrow {
 public:
  explicit EveryThrow(std::size_t dice) : dice_(dice) {
    std::vector<rules::Face> faces(dice, 0);
    for (;;) {
      faces_.insert(faces_.end(), faces.begin(), faces.end());
      std::size_t die = 0;
      while (die < dice && ++faces[die] == rules::kFaceCount) faces[die++] = 0;
      if (die == dice) return;
    }
  }

  std::size_t size() const { return faces_.size() / dice_; }
  std::span<const rules::Face> operator[](std::size_t index) const {
    return std::span<const rules::Face>(faces_).subspan(index * dice_, dice_);
  }
  std::span<rules::Face> operator[](std::size_t index) {
    return std::span<rules::Face>(faces_).subspan(index * dice_, dice_);
  }

 private:
  std::size_t dice_;
  std::vector<rules::Face> faces_;
};

// A board row holds its dice highest face first.
EveryThrow everyRowOf(std::size_t dice) {
  EveryThrow rows(dice);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::span<rules::Face> faces = rows[row];
    std::sort(faces.begin(), faces.end(), std::greater<>());
  }
  return rows;
}

// Runs the rule on each case in turn. The number of cases is read once: the compiler keeps
// nothing in memory across DoNotOptimize, so the loop would divide for it again at every step.
template <class Rule>
void stepThrough(benchmark::State& state, const EveryThrow& cases, Rule rule) {
  const std::size_t count = cases.size();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rule(cases[next]));
    if (++next == count) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void analyseThrow(benchmark::State& state) {
  stepThrough(state, EveryThrow(static_cast<std::size_t>(state.range(0))), rules::analyseThrow);
}

void scoreRow(benchmark::State& state) {
  stepThrough(state, everyRowOf(static_cast<std::size_t>(state.range(0))), rules::scoreRow);
}

}  // namespace

BENCHMARK(analyseThrow)->DenseRange(1, static_cast<int>(rules::kMaxDice));
BENCHMARK(scoreRow)->DenseRange(1, static_cast<int>(rules::kMaxDice));

BENCHMARK_MAIN();
