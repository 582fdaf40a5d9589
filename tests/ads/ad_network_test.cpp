/*
 * Drives the advertising network by hand: each frame moves the clock on and then lets the network
 * work, so delays are checked without real waiting. Event handlers may run off the main thread, so
 * they queue a note on the dispatcher, and a following frame writes it into heard, which the tests
 * compare.
 */
#include "ads/sdk/ad_network.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ads/sdk/interstitial_ad.h"
#include "ads/sdk/main_thread_dispatcher.h"
#include "ads/sdk/rewarded_ad.h"
#include "engine/clock.h"

namespace {

using ads::sdk::AdNetwork;
using ads::sdk::AdSettings;
using ads::sdk::FullScreenKind;

// The network on its own, with a clock the test moves a frame at a time, as the game loop does.
class AdNetworkTest : public testing::Test {
 protected:
  explicit AdNetworkTest(AdSettings settings = {})
      : network(std::move(settings), [this] { return clock.now(); }) {}

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, so the network sees the new time in this frame. A failed assertion
      // here leaves this helper, not the calling test.
      clock.advance(engine::Clock::kFrameSeconds);
      ASSERT_TRUE(network.frame());
    }
  }

  // An event's handler as the game writes one: it only hands its work to the main thread.
  std::function<void()> noting(std::string what) {
    return [this, what] { network.dispatcher().enqueue([this, what] { heard.push_back(what); }); };
  }

  // Declared before network, whose time function reads it: members are built in this order and
  // destroyed in reverse.
  engine::Clock clock;
  AdNetwork network;
  std::vector<std::string> heard;
};

TEST_F(AdNetworkTest, InitialisationCompletesOnItsOwnThreadInTheFrameAfterTheRequest) {
  // Atomic because the callback writes it from another thread.
  std::atomic<bool> offMain{false};
  const std::thread::id main = std::this_thread::get_id();
  network.initialize([&](const ads::sdk::InitializationStatus&) {
    offMain = std::this_thread::get_id() != main;
    noting("initialised")();
  });
  // Zero means something is due at once; after the frame has handled it, an empty value means
  // nothing is waiting.
  EXPECT_EQ(network.nextEventIn(), 0.0);
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"initialised"});
  EXPECT_TRUE(offMain);
  EXPECT_EQ(network.nextEventIn(), std::nullopt);
}

TEST_F(AdNetworkTest, AFetchTellsWhenItIsDueAndDestroyedAdvertsFallSilent) {
  auto kept = ads::sdk::InterstitialAd::create(network, "kept");
  auto dropped = ads::sdk::InterstitialAd::create(network, "dropped");
  kept->onAdLoaded.subscribe(noting("kept loaded"));
  dropped->onAdLoaded.subscribe(noting("dropped loaded"));
  kept->loadAd({});
  dropped->loadAd({});
  dropped->destroy();
  frames(1);
  ASSERT_TRUE(network.nextEventIn());
  // The fetch takes one second from the request, and one frame of it has passed.
  EXPECT_NEAR(*network.nextEventIn(), 1.0 - engine::Clock::kFrameSeconds, 1e-9);
  frames(60);
  EXPECT_EQ(heard, std::vector<std::string>{"kept loaded"});
  EXPECT_FALSE(dropped->isLoaded());
}

// What a renderer reads: the video on screen and the time it has left, until it ends.
TEST_F(AdNetworkTest, TheDisplayShowsTheVideoAndTheTimeItHasLeft) {
  auto video = ads::sdk::RewardedAd::create(network, "video");
  video->loadAd({});
  ASSERT_TRUE(network.loadAllPending());
  video->show();
  frames(60);
  ads::sdk::AdDisplay display = network.display();
  EXPECT_EQ(display.fullScreen, FullScreenKind::Rewarded);
  // The video lasts five seconds: 60 frames use up one and leave 4.0, and the 240 frames below use
  // up the rest.
  EXPECT_NEAR(display.secondsLeft(clock.now()), 4.0, 1e-9);
  EXPECT_FALSE(video->isLoaded());
  frames(240);
  EXPECT_EQ(network.display().fullScreen, FullScreenKind::None);
}

class InstantNetworkTest : public AdNetworkTest {
 protected:
  // The zero takes away the wait between a request and its load.
  InstantNetworkTest() : AdNetworkTest(AdSettings{true, 0.0}) {}
};

TEST_F(InstantNetworkTest, ANetworkWithoutDelayLoadsInTheFrameOfTheRequest) {
  auto video = ads::sdk::RewardedAd::create(network, "video");
  video->onAdLoaded.subscribe(noting("loaded"));
  video->loadAd({});
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
}

TEST(MainThreadDispatcher, StepsEnqueuedWhileDrainingWaitForTheNextDrain) {
  ads::sdk::MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  // The first step queues the second during the drain. Because that one waits, a step that queues
  // itself again cannot hold a single drain for ever.
  dispatcher.enqueue([&] {
    ran.push_back(1);
    dispatcher.enqueue([&] { ran.push_back(2); });
  });
  dispatcher.drain();
  EXPECT_EQ(ran, std::vector<int>{1});
  dispatcher.drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
