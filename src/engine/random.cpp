#include "engine/random.h"

#include <fmt/format.h>

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::reseed(std::uint64_t seed) {
  state_ = 0;
  next();
  state_ += seed;
  next();
}

std::uint32_t Random::next() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  auto rotation = static_cast<std::uint32_t>(old >> 59U);
  return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

// Rejection keeps every value of the range equally likely.
std::uint32_t Random::below(std::uint32_t bound) {
  std::uint32_t threshold = (0U - bound) % bound;
  for (;;) {
    std::uint32_t r = next();
    if (r >= threshold) return r % bound;
  }
}

// A kind the game never named is fed and drawn as any other draw.
std::deque<int>& Random::fedOf(DrawKind kind) { return fed_[kind < kDrawKinds ? kind : kAnyDraw]; }

int Random::range(int minInclusive, int maxExclusive, DrawKind kind) {
  std::deque<int>& fed = fedOf(kind);
  if (!fed.empty()) {
    int value = fed.front();
    fed.pop_front();
    if (value >= minInclusive && value < maxExclusive) return value;
    // The first bad value is the one a script author must mend; later ones follow from it.
    if (!feedError_) {
      feedError_ = fmt::format("fed value {} lies outside the draw's range {}..{}", value,
                               minInclusive, maxExclusive - 1);
    }
    return minInclusive;
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
}

bool Random::feeding() const {
  for (const std::deque<int>& fed : fed_) {
    if (!fed.empty()) return true;
  }
  return false;
}

void Random::feed(DrawKind kind, const std::vector<int>& values) {
  std::deque<int>& fed = fedOf(kind);
  fed.insert(fed.end(), values.begin(), values.end());
}

std::optional<std::string> Random::takeFeedError() {
  auto error = std::move(feedError_);
  feedError_.reset();
  return error;
}

}  // namespace engine
