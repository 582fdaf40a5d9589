#include <gtest/gtest.h>

#include "ad_service_fixture.h"
#include "ads/ad_service_script.h"
#include "ads/sdk/ad_display.h"

namespace {

using ads::sdk::FullScreenKind;
using ads::test_support::AdServiceTest;
using ads::test_support::DelegateProbe;
using ads::test_support::Lines;

const char* const kEarned = "Reward Earned Type: coins, Amount: 1";
const Lines kClosed = {"Rewarded Ad Closed...", "Requesting Rewarded Ad."};

class RewardedTest : public AdServiceTest {
 protected:
  // A loaded video is shown; the service asked for its successor at once.
  void showLoadedVideo() {
    startLoaded();
    newLines();
    service->ShowRewardedAd();
    EXPECT_EQ(newLines(), Lines{"Requesting Rewarded Ad."});
    frames(1);
    EXPECT_EQ(newLines(), Lines{"Rewarded Ad is Opening..."});
    EXPECT_EQ(network().display().fullScreen, FullScreenKind::Rewarded);
  }

  DelegateProbe paid{AdServiceScript::videoRewardComplete};
  DelegateProbe paidDaily{AdServiceScript::videoRewardComplete_dailyReward};
};

// Played to its end, the video earns, then closes, and the next one is asked for after the
// close. Meanwhile the successor requested at show time has loaded.
TEST_F(RewardedTest, AVideoWatchedToTheEndEarnsThenCloses) {
  showLoadedVideo();
  wait(4.9);
  EXPECT_EQ(newLines(), Lines{"Rewarded Ad Loaded..."});
  EXPECT_EQ(paid.calls, 0);
  wait(0.1);
  Lines expected = {kEarned};
  expected.insert(expected.end(), kClosed.begin(), kClosed.end());
  EXPECT_EQ(newLines(), expected);
  EXPECT_EQ(paid.calls, 1);
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::None);
}

TEST_F(RewardedTest, AVideoClosedEarlyPaysNothing) {
  showLoadedVideo();
  wait(2);
  newLines();
  ASSERT_TRUE(controls->close());
  frames(1);
  EXPECT_EQ(newLines(), kClosed);
  wait(5);
  EXPECT_EQ(paid.calls, 0);
}

// Earning stays on screen until the close; the end of the video pays no second time.
TEST_F(RewardedTest, AVideoEarnsOncePerShow) {
  showLoadedVideo();
  ASSERT_TRUE(controls->earn());
  ASSERT_TRUE(controls->earn());
  frames(1);
  EXPECT_EQ(newLines(), Lines{kEarned});
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::Rewarded);
  wait(5);
  EXPECT_EQ(paid.calls, 1);
}

TEST_F(RewardedTest, TheDailySwitchRoutesTheRewardToTheDailyDelegate) {
  showLoadedVideo();
  service->IsdailyRewardWatchVideo = true;
  ASSERT_TRUE(controls->earn());
  frames(1);
  EXPECT_EQ(paid.calls, 0);
  EXPECT_EQ(paidDaily.calls, 1);
}

// The shown video outlives its replacement in the service: its reward and close still come,
// and its close asks for yet another video, which replaces the one asked for at show time.
TEST_F(RewardedTest, AReplacedVideoStillDeliversItsRewardAndClose) {
  showLoadedVideo();
  auto successor = service->rewardedAd;
  ASSERT_TRUE(controls->loadAllPending());
  ASSERT_TRUE(controls->earn());
  ASSERT_TRUE(controls->close());
  frames(1);
  Lines expected = {"Rewarded Ad Loaded...", kEarned};
  expected.insert(expected.end(), kClosed.begin(), kClosed.end());
  EXPECT_EQ(newLines(), expected);
  EXPECT_EQ(paid.calls, 1);
  EXPECT_NE(service->rewardedAd, successor);
}

TEST_F(RewardedTest, NoVideoAtAllIsRequestedAndReportedNotReady) {
  attach();
  service->ShowRewardedAd();
  EXPECT_EQ(newLines(), (Lines{"Requesting Rewarded Ad.", "Rewarded ad is not ready yet."}));
  EXPECT_TRUE(service->rewardedAd);
}

// Shown without a look at its loaded flag, a video still loading fails to show; the request
// made at show time replaces it.
TEST_F(RewardedTest, AVideoStillLoadingFailsToShow) {
  startService();
  newLines();
  service->ShowRewardedAd();
  frames(1);
  EXPECT_EQ(newLines(), (Lines{"Requesting Rewarded Ad.", "Rewarded Ad Failed To Show..."}));
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::None);
}

TEST_F(RewardedTest, IsVideoLoadedAsksForAVideoOnlyWhereThereIsNone) {
  attach();
  EXPECT_FALSE(service->IsVideoLoaded());
  EXPECT_EQ(newLines(), Lines{"Requesting Rewarded Ad."});
  EXPECT_FALSE(service->IsVideoLoaded());
  ASSERT_TRUE(controls->loadAllPending());
  EXPECT_TRUE(service->IsVideoLoaded());
  EXPECT_EQ(newLines(), Lines{});
}

}  // namespace
