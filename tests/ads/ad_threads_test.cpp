#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <thread>

#include "ad_service_fixture.h"
#include "ads/ad_service_script.h"
#include "thread_recorders.h"

namespace {

using ads::test_support::AdServiceTest;
using ads::test_support::DelegateProbe;
using ads::test_support::ThreadNotingBuffer;
using ads::test_support::ThreadSet;

// The network's callbacks for the three adverts and initialisation come on its own thread; the
// service's log lines, new requests and reward delegate run on the main thread. Under
// ThreadSanitizer this also shows that nothing is shared without a lock.
TEST_F(AdServiceTest, CallbacksArriveOnTheNetworksThreadAndTheirEffectsRunOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  ThreadSet callbacks;
  ThreadSet logWrites;
  ThreadNotingBuffer buffer(logWrites);
  std::ostream echo(&buffer);
  runtime.log().echoTo(&echo);
  DelegateProbe paid(AdServiceScript::videoRewardComplete);

  startService();
  service->bannerView->onAdLoaded.subscribe([&callbacks] { callbacks.record(); });
  service->interstitialAd->onAdLoaded.subscribe([&callbacks] { callbacks.record(); });
  auto video = service->rewardedAd;
  video->onAdLoaded.subscribe([&callbacks] { callbacks.record(); });
  video->onAdOpening.subscribe([&callbacks] { callbacks.record(); });
  video->onUserEarnedReward.subscribe(
      [&callbacks](const ads::sdk::Reward&) { callbacks.record(); });
  video->onAdClosed.subscribe([&callbacks] { callbacks.record(); });
  wait(1);
  ASSERT_TRUE(video->isLoaded());
  service->ShowRewardedAd();
  wait(6);

  std::set<std::thread::id> sdkThreads = callbacks.threads();
  ASSERT_EQ(sdkThreads.size(), 1u);
  EXPECT_NE(*sdkThreads.begin(), main);
  EXPECT_EQ(logWrites.threads(), std::set<std::thread::id>{main});
  EXPECT_EQ(paid.calls, 1);
  EXPECT_EQ(paid.thread, main);
  runtime.log().echoTo(nullptr);
}

}  // namespace
