#include <gtest/gtest.h>

#include "ad_service_fixture.h"
#include "ads/ad_service_script.h"
#include "ads/sdk/ad_display.h"

namespace {

using ads::sdk::FullScreenKind;
using ads::test_support::AdServiceTest;
using ads::test_support::Lines;

const Lines kClosed = {"Requesting Interstitial Ad.", "Interstitial Ad Closed... "};

// Shown 0.2 s after the call, it opens in the next frame, and it leaves by itself 3 s later; its
// close asks for the next one before it says it closed.
TEST_F(AdServiceTest, AnInterstitialShowsAfterAFifthOfASecondForThreeSeconds) {
  startLoaded();
  newLines();
  service->ShowInterstitialAd();
  wait(0.2);
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::None);
  frames(1);
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::Interstitial);
  EXPECT_EQ(newLines(), Lines{"Interstitial Ad is Opening..."});
  EXPECT_NEAR(network().display().secondsLeft(runtime.frameClock().now()), 3.0 - 1.0 / 60, 1e-6);
  wait(2.9);
  EXPECT_EQ(newLines(), Lines{});
  wait(0.1);
  EXPECT_EQ(newLines(), kClosed);
  EXPECT_EQ(network().display().fullScreen, FullScreenKind::None);
  EXPECT_FALSE(service->interstitialAd->isLoaded());
  wait(1);
  EXPECT_EQ(newLines(), Lines{"Interstitial Ad Loaded..."});
}

TEST_F(AdServiceTest, TheCloseButtonEndsAnInterstitialEarly) {
  startLoaded();
  service->ShowInterstitialAd();
  wait(0.5);
  newLines();
  ASSERT_TRUE(controls->close());
  frames(1);
  EXPECT_EQ(newLines(), kClosed);
}

// A shown interstitial is used up: the second show finds none loaded. It was asked for while the
// first was on its way, so it waits, with the rest of the game, until the first has closed.
TEST_F(AdServiceTest, TwoShowsWithinAFifthOfASecondMakeTwoShowCalls) {
  startLoaded();
  newLines();
  service->ShowInterstitialAd();
  frames(3);
  service->ShowInterstitialAd();
  wait(0.3);
  EXPECT_EQ(newLines(), Lines{"Interstitial Ad is Opening..."});
  ASSERT_TRUE(controls->close());
  wait(0.3);
  Lines closedThenRefused = kClosed;
  closedThenRefused.push_back("Interstitial ad is not ready yet");
  EXPECT_EQ(newLines(), closedThenRefused);
}

TEST_F(AdServiceTest, AnInterstitialNotLoadedWhenDueIsReportedAndNotRequestedAgain) {
  startService();
  ASSERT_TRUE(controls->failAllPending());
  frames(1);
  newLines();
  for (int i = 0; i < 2; ++i) {
    service->ShowInterstitialAd();
    wait(0.3);
  }
  EXPECT_EQ(newLines(),
            (Lines{"Interstitial ad is not ready yet", "Interstitial ad is not ready yet"}));
}

TEST_F(AdServiceTest, ShowingBeforeInitialisationDoesNothing) {
  attach();
  service->ShowIntAd();
  frames(1);
  service->ShowIntAd();
  EXPECT_EQ(newLines(), Lines{});
}

TEST_F(AdServiceTest, ADestroyedInterstitialNeverShows) {
  startLoaded();
  service->DestroyInterstitialAd();
  newLines();
  service->ShowInterstitialAd();
  wait(4);
  EXPECT_EQ(newLines(), Lines{"Interstitial ad is not ready yet"});
}

}  // namespace
