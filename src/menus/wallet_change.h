#pragma once

#include <cstdint>
#include <string>

// How a result says what it did to one balance, beside the new balance: "+20 CHIPS",
// "−5 CHIPS", "+1 POWER CHIP". A balance the result left as it was says nothing.
namespace wallet_change {

struct Unit {
  const char* one;
  const char* many;
};

inline constexpr Unit kChips{"CHIP", "CHIPS"};
inline constexpr Unit kPowerChips{"POWER CHIP", "POWER CHIPS"};

// The change from `before` to `after`, worked out wide so that no difference of two ints wraps.
std::string text(int before, int after, Unit unit);

}  // namespace wallet_change
