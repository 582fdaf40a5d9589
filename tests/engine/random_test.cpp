/*
 * Checks how Random answers draws: from its seed, within a half-open range, and from values fed in
 * beforehand. The draws helper collects a run of range calls in a vector, so that two generators
 * can be compared by whole sequences. Order matters, since a draw either moves the generator on or
 * uses up a fed value.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// A kind of draw of the test's own, fed apart from the others.
constexpr DrawKind kFaces = 1;

std::vector<int> draws(Random& random, int count, int low, int high, DrawKind kind = kAnyDraw) {
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(random.range(low, high, kind));
  return drawn;
}

TEST(RandomSeed, TheSameSeedReplaysTheSameDraws) {
  Random first(42);
  Random second(7);
  // The 7 must leave no trace: after reseed the sequence has to match that of a generator built
  // with 42.
  second.reseed(42);
  EXPECT_EQ(draws(first, 50, 0, 1000), draws(second, 50, 0, 1000));

  Random other(43);
  Random again(42);
  EXPECT_NE(draws(other, 50, 0, 1000), draws(again, 50, 0, 1000));
}

struct RangeCase {
  int low;
  int high;
  friend void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.low << " <= value < " << c.high;
  }
};

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, StaysInTheHalfOpenRangeAndHitsEveryValue) {
  const RangeCase c = GetParam();
  Random random(1);
  const int span = c.high - c.low;
  std::set<int> seen;
  // A span of 5 gives 500 draws, so a value left out is hardly bad luck, and the fixed seed
  // repeats the result.
  for (int value : draws(random, 100 * span, c.low, c.high)) {
    ASSERT_GE(value, c.low);
    ASSERT_LT(value, c.high);
    seen.insert(value);
  }
  EXPECT_EQ(int(seen.size()), span);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRange,
                         ::testing::Values(RangeCase{0, 6}, RangeCase{1, 2}, RangeCase{-3, 2},
                                           RangeCase{0, 2}, RangeCase{10, 110}));

TEST(RandomRange, AnEmptyRangeGivesItsLowerEnd) {
  Random random(1);
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(4, 2), 4);
}

TEST(RandomFeed, FedValuesComeFirstInOrderAndByKind) {
  Random fed(5);
  Random plain(5);
  fed.feed(kFaces, {5, 0, 3});
  fed.feed(kAnyDraw, {1});
  fed.feed(kFaces, {2});

  EXPECT_EQ(fed.range(0, 2, kAnyDraw), 1);
  EXPECT_EQ(draws(fed, 4, 0, 6, kFaces), (std::vector<int>{5, 0, 3, 2}));
  // Both started from seed 5, but fed has already answered five draws from its queues and plain
  // none.
  EXPECT_EQ(draws(fed, 20, 0, 6, kFaces), draws(plain, 20, 0, 6))
      << "fed values do not move the generator";
  EXPECT_FALSE(fed.takeFeedError().has_value());
}

TEST(RandomFeed, AnOutOfRangeValueIsReportedOnce) {
  Random random(1);
  random.feed(kAnyDraw, {7, 9, 1});
  EXPECT_EQ(random.range(0, 3), 0) << "the draw still gives a value of its range";
  // Uses up the 9, also outside 0..2, so that the next draw meets the valid 1.
  random.range(0, 3);
  EXPECT_EQ(random.range(0, 3), 1);

  auto error = random.takeFeedError();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "fed value 7 lies outside the draw's range 0..2") << "the first one counts";
  EXPECT_FALSE(random.takeFeedError().has_value());
}

}  // namespace
}  // namespace engine
