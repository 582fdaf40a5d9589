#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a draw is for, so that tests can feed one kind of draw apart from the others. The game
// names its own kinds, from 1 up to kDrawKinds - 1; kAnyDraw is every draw it does not name.
using DrawKind = std::size_t;
inline constexpr DrawKind kAnyDraw = 0;
inline constexpr std::size_t kDrawKinds = 4;

// The one random source: uniform integers in a half-open range. It is our own generator (PCG32)
// and our own range reduction, so a seed gives the same match with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);
  // The generator's whole state, so that a record can start a replay where the match started.
  std::uint64_t state() const { return state_; }
  void restore(std::uint64_t state) { state_ = state; }
  // Values are still waiting to be fed to draws: the draws do not follow from the state alone.
  bool feeding() const;
  // A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive, DrawKind kind = kAnyDraw);
  // Values the next draws of that kind return, in order, before the generator is asked again.
  void feed(DrawKind kind, const std::vector<int>& values);
  // The complaint about the first fed value that lay outside its draw's range, once.
  std::optional<std::string> takeFeedError();

 private:
  std::uint32_t next();
  std::uint32_t below(std::uint32_t bound);

  std::uint64_t state_ = 0;
  std::deque<int>& fedOf(DrawKind kind);

  std::array<std::deque<int>, kDrawKinds> fed_;
  std::optional<std::string> feedError_;
};

}  // namespace engine
