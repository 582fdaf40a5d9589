#include "menus/wallet_change.h"

#include <fmt/format.h>

namespace wallet_change {

namespace {
// The typographic minus, which the font draws as wide as the plus; a hyphen looks like a dash.
constexpr const char* kMinus = "\u2212";
}  // namespace

std::string text(int before, int after, Unit unit) {
  const std::int64_t change = std::int64_t{after} - before;
  if (change == 0) return "";
  const std::uint64_t size = change < 0 ? std::uint64_t(-change) : std::uint64_t(change);
  return fmt::format("{}{} {}", change < 0 ? kMinus : "+", size, size == 1 ? unit.one : unit.many);
}

}  // namespace wallet_change
