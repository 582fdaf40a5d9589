#include "app/script/monkey.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::uint64_t kSeeds = 20;
constexpr int kActions = 5000;

class MonkeySeed : public testing::TestWithParam<std::uint64_t> {};

// Random play through every scene, dialog and advert: nothing that must always hold breaks. One
// test per seed, so that they run side by side.
TEST_P(MonkeySeed, RandomPlayKeepsEveryInvariant) {
  const script::MonkeyRun run = script::playMonkey(GetParam(), kActions);
  if (run.failure) {
    ADD_FAILURE() << "seed " << run.failure->seed << ", action " << run.failure->action << ": "
                  << run.failure->broken;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeed, testing::Range<std::uint64_t>(1, kSeeds + 1));

// The same seed plays the same actions, so a failure can be replayed.
TEST(Monkey, TheSameSeedPlaysTheSameGame) {
  const std::uint64_t played = script::playMonkey(7, 500).fingerprint;
  EXPECT_EQ(script::playMonkey(7, 500).fingerprint, played);
  EXPECT_NE(script::playMonkey(8, 500).fingerprint, played);
}

}  // namespace
