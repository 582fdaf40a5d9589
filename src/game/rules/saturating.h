#pragma once

#include <cstdint>
#include <limits>

namespace rules {

// Chips, power chips, stakes, prizes and scores are ints that stop at the limits instead of
// wrapping: a purse at the top stays at the top, a debt at the bottom stays at the bottom, and
// no sum of them is ever undefined. Work in 64 bits, where every sum and product of two ints is
// exact, and saturate once at the end.
constexpr int saturated(std::int64_t exact) {
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(exact < kLowest ? kLowest : exact > kHighest ? kHighest : exact);
}

constexpr int saturatingAdd(int a, int b) { return saturated(std::int64_t{a} + b); }
constexpr int saturatingMultiply(int a, int b) { return saturated(std::int64_t{a} * b); }

}  // namespace rules
