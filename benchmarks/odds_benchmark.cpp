#include <benchmark/benchmark.h>

#include <array>

#include "game/rules/odds_advice.h"
#include "game/rules/shipped_odds_tables.h"

namespace {

// The tables of one goal, made from nothing.
void singlePlayerTables(benchmark::State& state) {
  const int goal = static_cast<int>(state.range(0));
  for (auto _ : state) {
    rules::SinglePlayerOdds odds(goal);
    benchmark::DoNotOptimize(odds.atTurnStart(rules::kRoundCount, 0, -goal / rules::kPointStep));
  }
}

// A shipped exact table unpacked, as the first query against the computer does.
void exactTableUnpacked(benchmark::State& state) {
  const std::span<const std::uint8_t> bytes =
      rules::shippedExactTable(static_cast<int>(state.range(0)), rules::FirstMover::Human);
  for (auto _ : state) {
    std::optional<rules::ExactOddsTable> table = rules::ExactOddsTable::decode(bytes);
    benchmark::DoNotOptimize(table);
  }
}

rules::OddsPosition firstThrow(rules::OddsMode mode, int banked) {
  rules::OddsPosition position;
  position.mode = mode;
  position.goal = 4000;
  position.round = 5;
  position.banked = banked;
  position.dice = {0, 4, 4, 1, 2, 2};
  return position;
}

// Each query starts a new turn, so every one works a whole turn out: the first throw of a turn,
// the slowest query there is. Later throws of the same turn only read what it worked out.
void adviceTurnAfterTurn(benchmark::State& state, const std::array<rules::OddsPosition, 2>& turns) {
  rules::Adviser adviser(4000);
  rules::Advice advice;
  adviser.advise(turns[0], advice);
  std::size_t next = 0;
  for (auto _ : state) {
    adviser.advise(turns[next], advice);
    benchmark::DoNotOptimize(advice.best);
    next ^= 1;
  }
}

void adviceForAFirstThrow(benchmark::State& state, rules::OddsMode mode) {
  adviceTurnAfterTurn(state, {firstThrow(mode, 900), firstThrow(mode, 1200)});
}

// The expert computer's seat, player 1 read from the exact table.
void adviceForTheSecondSeat(benchmark::State& state) {
  std::array<rules::OddsPosition, 2> turns = {firstThrow(rules::OddsMode::VsComputer, 900),
                                              firstThrow(rules::OddsMode::VsComputer, 1200)};
  for (rules::OddsPosition& turn : turns) turn.playerTwo = true;
  adviceTurnAfterTurn(state, turns);
}

void adviceWithinATurn(benchmark::State& state) {
  rules::Adviser adviser(4000);
  const rules::OddsPosition position = firstThrow(rules::OddsMode::VsComputer, 900);
  rules::Advice advice;
  adviser.advise(position, advice);
  for (auto _ : state) {
    adviser.advise(position, advice);
    benchmark::DoNotOptimize(advice.best);
  }
}

}  // namespace

BENCHMARK(singlePlayerTables)
    ->Arg(3000)
    ->Arg(4000)
    ->Arg(6000)
    ->Arg(7500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exactTableUnpacked)->Arg(4000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(adviceForAFirstThrow, alone, rules::OddsMode::SinglePlayer)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(adviceForAFirstThrow, versusComputer, rules::OddsMode::VsComputer)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(adviceForTheSecondSeat)->Unit(benchmark::kMicrosecond);
BENCHMARK(adviceWithinATurn)->Unit(benchmark::kMicrosecond);
