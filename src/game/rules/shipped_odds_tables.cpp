/*
 * Finds the packed table built into the program for a goal and order of moving, and unpacks it
 * when first needed. The lookup walks a short list, and the unpacked result goes into a cache that
 * serves one goal at a time. The cache shares ownership with the callers, so clearing it does not
 * take a table away from one still using it.
 */
#include "game/rules/shipped_odds_tables.h"

#include <array>

namespace rules {

namespace shipped {
extern const std::uint8_t exact_4000_player1[];
extern const std::size_t exact_4000_player1_size;
extern const std::uint8_t exact_4000_computer[];
extern const std::size_t exact_4000_computer_size;
extern const std::uint8_t exact_5000_player1[];
extern const std::size_t exact_5000_player1_size;
extern const std::uint8_t exact_5000_computer[];
extern const std::size_t exact_5000_computer_size;
}  // namespace shipped

namespace {

struct Shipped {
  int goal;
  FirstMover first;
  const std::uint8_t* bytes;
  const std::size_t* size;
};

// Sizes are held by address because their values are defined elsewhere and not known when this is
// compiled; the lookup reads them.
const std::array<Shipped, 4> kShipped{{
    {4000, FirstMover::Human, shipped::exact_4000_player1, &shipped::exact_4000_player1_size},
    {4000, FirstMover::Computer, shipped::exact_4000_computer, &shipped::exact_4000_computer_size},
    {5000, FirstMover::Human, shipped::exact_5000_player1, &shipped::exact_5000_player1_size},
    {5000, FirstMover::Computer, shipped::exact_5000_computer, &shipped::exact_5000_computer_size},
}};

}  // namespace

std::span<const std::uint8_t> shippedExactTable(int goal, FirstMover first) {
  for (const Shipped& table : kShipped) {
    if (table.goal == goal && table.first == first) return {table.bytes, *table.size};
  }
  return {};
}

std::shared_ptr<const ExactOddsTable> exactOddsTable(int goal, FirstMover first) {
  static int keptGoal = 0;
  static std::array<std::shared_ptr<const ExactOddsTable>, 2> kept;  // by who moves first
  const std::span<const std::uint8_t> bytes = shippedExactTable(goal, first);
  // Leaving before the cache is touched means a goal without a table does not throw out those
  // kept.
  if (bytes.empty()) return nullptr;
  // Another goal's tables go before the next is unpacked, so that they are not held for nothing.
  if (goal != keptGoal) kept = {};
  keptGoal = goal;
  std::shared_ptr<const ExactOddsTable>& table = kept[first == FirstMover::Human ? 0 : 1];
  if (!table) {
    // Bytes that fail to decode leave the slot empty: the caller gets null and the next ask tries
    // again.
    if (std::optional<ExactOddsTable> unpacked = ExactOddsTable::decode(bytes)) {
      table = std::make_shared<const ExactOddsTable>(std::move(*unpacked));
    }
  }
  return table;
}

}  // namespace rules
