// The ad network's jobs in the build without threads (the browser's): the order and the
// hand-over the threaded build promises, on the posting thread.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "ads/sdk/sdk_thread.h"

namespace {

using ads::sdk::SdkThread;

TEST(SdkThreadInline, JobsRunInPostingOrderAndAJobsOwnPostsWaitForIt) {
  SdkThread thread;
  std::vector<int> ran;
  thread.post([&] {
    ran.push_back(1);
    thread.post([&] { ran.push_back(3); });
    ran.push_back(2);
  });
  thread.post([&] { ran.push_back(4); });
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(thread.waitIdle(std::chrono::milliseconds(0)));
}

TEST(SdkThreadInline, AJobWaitingForItselfIsToldItIsNotIdle) {
  SdkThread thread;
  bool idleInside = true;
  thread.post([&] { idleInside = thread.waitIdle(std::chrono::milliseconds(0)); });
  EXPECT_FALSE(idleInside);
}

}  // namespace
