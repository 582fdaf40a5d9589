#include "game/rules/saturating.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

struct Case {
  int a;
  int b;
  int sum;
  int product;
};

// The limits themselves, one step past them, both past them at once, and ordinary numbers.
constexpr Case kCases[] = {
    {2, 3, 5, 6},
    {-500, 20, -480, -10000},
    {INT_MAX - 7, 20, INT_MAX, INT_MAX},
    {INT_MAX, 0, INT_MAX, 0},
    {INT_MAX, 1, INT_MAX, INT_MAX},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {INT_MIN, -1, INT_MIN, INT_MAX},
    {INT_MIN, INT_MIN, INT_MIN, INT_MAX},
    {INT_MIN, INT_MAX, -1, INT_MIN},
    {INT_MIN + 5, -5, INT_MIN, INT_MAX},
    {INT_MIN + 5, -6, INT_MIN, INT_MAX},
    {INT_MAX, -1, INT_MAX - 1, -INT_MAX},
    {1 << 16, 1 << 15, (1 << 16) + (1 << 15), INT_MAX},
    {-(1 << 16), 1 << 15, -(1 << 16) + (1 << 15), INT_MIN},
};

TEST(SaturatingTest, SumsAndProductsStopAtTheLimits) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(rules::saturatingAdd(c.a, c.b), c.sum);
    EXPECT_EQ(rules::saturatingAdd(c.b, c.a), c.sum);
    EXPECT_EQ(rules::saturatingMultiply(c.a, c.b), c.product);
    EXPECT_EQ(rules::saturatingMultiply(c.b, c.a), c.product);
  }
}

// The balance change of a loss is the negated stake; in 64 bits even the smallest int negates.
TEST(SaturatingTest, AnExactWideResultComesBackInRange) {
  EXPECT_EQ(rules::saturated(std::int64_t{INT_MAX} + 1), INT_MAX);
  EXPECT_EQ(rules::saturated(-std::int64_t{INT_MIN}), INT_MAX);
  EXPECT_EQ(rules::saturated(std::int64_t{INT_MIN} - 1), INT_MIN);
  EXPECT_EQ(rules::saturated(INT64_MIN), INT_MIN);
  EXPECT_EQ(rules::saturated(-7), -7);
  EXPECT_EQ(rules::saturated(std::int64_t{-5} - INT_MIN), INT_MAX - 4);
}

}  // namespace
