/*
 * Checks banners and rewarded interstitials through the ad service's log lines and the network's
 * display. Tests make the service act, play the network's or the player's part through controls,
 * and run frames so that queued events reach the service. A bare newLines() throws away what was
 * logged so far, so that the next comparison sees new lines alone.
 */
#include <gtest/gtest.h>

#include "ad_service_fixture.h"
#include "ads/ad_service_script.h"
#include "ads/sdk/ad_display.h"

namespace {

using ads::sdk::FullScreenKind;
using ads::test_support::AdServiceTest;
using ads::test_support::Lines;

TEST_F(AdServiceTest, ALoadedBannerShowsAlongTheBottomUntilHidden) {
  startLoaded();
  ads::sdk::AdDisplay display = network().display();
  EXPECT_TRUE(display.banner);
  EXPECT_FLOAT_EQ(display.bannerHeightShare, ads::sdk::kBannerHeightShare);
  service->HideServiceBanner();
  frames(1);
  EXPECT_FALSE(network().display().banner);
  service->ShowServiceBanner();
  frames(1);
  EXPECT_TRUE(network().display().banner);
}

TEST_F(AdServiceTest, ATappedBannerOpensItsPageUntilThatCloses) {
  startLoaded();
  newLines();
  ASSERT_TRUE(controls->tapBanner());
  frames(1);
  EXPECT_EQ(newLines(), Lines{"Banner Ad is Opening..."});
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::BannerPage);
  // The page does not end by itself: after this wait there is still something for close() to shut.
  wait(10);
  ASSERT_TRUE(controls->close());
  frames(1);
  EXPECT_EQ(newLines(), Lines{"Banner Ad Closed..."});
}

// Requesting again destroys the current banner first, so one strip shows, and only the new
// banner reports.
TEST_F(AdServiceTest, DestroyedBannersLeaveTheScreenAndFallSilent) {
  startLoaded();
  auto first = service->bannerView;
  newLines();
  service->RequestBannerAd();
  // The tap is accepted with no banner on screen; that no opening line follows shows that neither
  // the old nor the new banner answered it.
  ASSERT_TRUE(controls->tapBanner());
  frames(1);
  EXPECT_EQ(newLines(), Lines{"Requesting Banner Ad."});
  EXPECT_FALSE(network().display().banner);
  EXPECT_NE(service->bannerView, first);
  ASSERT_TRUE(controls->loadAllPending());
  service->DestroyBannerAd();
  ASSERT_TRUE(controls->tapBanner());
  frames(1);
  // The load happened before the banner was destroyed, but its line waits for the frame and so
  // comes after the one DestroyBannerAd writes at once.
  EXPECT_EQ(newLines(), (Lines{"Destroy Called...", "Banner Ad Loaded.. :"}));
  EXPECT_FALSE(network().display().banner);
}

const char* const kPresented = "Rewarded Interstitial presented.";
const char* const kDismissed = "Rewarded Interstitial dismissed.";

class RewardedInterstitialTest : public AdServiceTest {
 protected:
  void loadOne() {
    startLoaded();
    service->RequestAndLoadRewardedInterstitialAd();
    ASSERT_TRUE(controls->loadAllPending());
    // Drops the start-up and request lines, as the load itself is logged in the next frame. The
    // log is empty again when this helper returns.
    newLines();
    frames(1);
    EXPECT_EQ(newLines(), Lines{"RewardedInterstitialAd loaded"});
  }
};

TEST_F(RewardedInterstitialTest, NothingToShowBeforeOneHasLoaded) {
  startService();
  newLines();
  service->ShowRewardedInterstitialAd();
  service->RequestAndLoadRewardedInterstitialAd();
  // A request under way counts as not ready too. No frame has run since the log was emptied, so
  // the calls themselves wrote all three lines.
  service->ShowRewardedInterstitialAd();
  EXPECT_EQ(newLines(),
            (Lines{"Rewarded ad is not ready yet.", "Requesting Rewarded Interstitial Ad.",
                   "Rewarded ad is not ready yet."}));
}

TEST_F(RewardedInterstitialTest, ALoadFailureIsReportedWithItsError) {
  startLoaded();
  service->RequestAndLoadRewardedInterstitialAd();
  ASSERT_TRUE(controls->failAllPending());
  newLines();
  frames(1);
  EXPECT_EQ(newLines(),
            Lines{"RewardedInterstitialAd load failed, error: Code: 3, Message: No fill."});
  EXPECT_FALSE(service->rewardedInterstitialAd);
}

// It pays through its callback only: no delegate, no new request.
TEST_F(RewardedInterstitialTest, PlayedToTheEndItPaysThenIsDismissedAndCleared) {
  ads::test_support::DelegateProbe paid(AdServiceScript::videoRewardComplete);
  loadOne();
  service->ShowRewardedInterstitialAd();
  frames(1);
  EXPECT_EQ(newLines(), Lines{kPresented});
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::RewardedInterstitial);
  wait(5);
  // The reward comes first and the dismissal after it, both within the wait above.
  EXPECT_EQ(newLines(), (Lines{"User Rewarded: 1", kDismissed}));
  EXPECT_FALSE(service->rewardedInterstitialAd);
  EXPECT_EQ(paid.calls, 0);
}

TEST_F(RewardedInterstitialTest, ATakenScreenMakesItFailToPresentAndClearsIt) {
  loadOne();
  // The rewarded ad takes the screen first. Showing it also requests another, and that line comes
  // ahead of the opening line, which waits for the frame.
  service->ShowRewardedAd();
  service->ShowRewardedInterstitialAd();
  frames(1);
  EXPECT_EQ(newLines(), (Lines{"Requesting Rewarded Ad.", "Rewarded Ad is Opening...",
                               "Rewarded Interstitial failed to present."}));
  EXPECT_FALSE(service->rewardedInterstitialAd);
}

// Dismissing an older one leaves a newer one stored, so the newer one can still be shown.
TEST_F(RewardedInterstitialTest, ADismissalKeepsANewerOne) {
  loadOne();
  service->ShowRewardedInterstitialAd();
  service->RequestAndLoadRewardedInterstitialAd();
  ASSERT_TRUE(controls->loadAllPending());
  frames(1);
  // Taken after the newer advert has loaded and while the older one is still on screen, so the
  // check below can tell whether the dismissal touched it.
  auto newer = service->rewardedInterstitialAd;
  ASSERT_TRUE(controls->close());
  frames(1);
  EXPECT_EQ(service->rewardedInterstitialAd, newer);
  EXPECT_EQ(newLines(), (Lines{"Requesting Rewarded Interstitial Ad.", kPresented,
                               "RewardedInterstitialAd loaded", kDismissed}));
}

}  // namespace
