/*
 * Checks the service's start-up, loading, settings, unit identifiers and script-visible fields,
 * mostly through the log. The fixture steps the runtime frame by frame, so each expectation names
 * the exact frame in which a line must appear. newLines() returns what was written since its last
 * call, and a bare call throws earlier lines away before the step under test. Settings have to be
 * stored before the service is attached, or they do not count. Line lists are compared whole, so
 * their order matters too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_service_fixture.h"
#include "ads/ad_service_script.h"
#include "ads/sdk/ad_settings.h"
#include "ads/stored_ad_settings.h"
#include "engine/members.h"
#include "engine/value.h"

namespace {

using ads::test_support::AdServiceTest;
using ads::test_support::Lines;

const Lines kRequests = {"Requesting Banner Ad.", "Requesting Interstitial Ad.",
                         "Requesting Rewarded Ad."};
const Lines kLoaded = {"Banner Ad Loaded.. :", "Interstitial Ad Loaded...",
                       "Rewarded Ad Loaded..."};
const Lines kFailed = {"Banner Ad Failed To Be Loaded... ",
                       "Interstitial Ad Failed To Be Loaded... ",
                       "Rewarded Ad Failed To Be Loaded..."};

// Both start-up lines come before the three requests, and all five are written in the same frame.
Lines initialised() {
  Lines lines = {"Initialization complete", "Loaded"};
  lines.insert(lines.end(), kRequests.begin(), kRequests.end());
  return lines;
}

TEST_F(AdServiceTest, InitialisesInTheFrameAfterItsFirstAndOnlyThenRequests) {
  attach();
  EXPECT_EQ(AdServiceScript::adService.get(), service);
  EXPECT_TRUE(runtime.keptAcrossLoads(service->object()));
  frames(1);
  EXPECT_EQ(newLines(), Lines{});
  EXPECT_FALSE(service->rewardedAd);
  frames(1);
  EXPECT_EQ(newLines(), initialised());
  EXPECT_TRUE(service->bannerView);
  EXPECT_TRUE(service->interstitialAd);
  EXPECT_TRUE(service->rewardedAd);
  // Ten frames are a sixth of a second, well short of the one-second load, so no loaded line is
  // due yet.
  frames(10);
  EXPECT_EQ(newLines(), Lines{});
}

TEST_F(AdServiceTest, EachAdvertLoadsOneSecondAfterItsRequest) {
  startService();
  newLines();
  // At 60 frames a second the load is due on frame 60: 59 frames stay silent, and the next one
  // reports all three adverts.
  frames(59);
  EXPECT_EQ(newLines(), Lines{});
  EXPECT_FALSE(service->rewardedAd->isLoaded());
  frames(1);
  EXPECT_EQ(newLines(), kLoaded);
  EXPECT_TRUE(service->rewardedAd->isLoaded());
  EXPECT_TRUE(service->interstitialAd->isLoaded());
  EXPECT_TRUE(network().display().banner);
}

TEST_F(AdServiceTest, ReadyLoadsEveryPendingRequestNowAndReportsInTheNextFrame) {
  startService();
  newLines();
  ASSERT_TRUE(controls->loadAllPending());
  // The loaded flag turns true at once, while the log line waits for the next frame, so the two
  // disagree in between.
  EXPECT_TRUE(service->rewardedAd->isLoaded());
  EXPECT_EQ(newLines(), Lines{});
  frames(1);
  EXPECT_EQ(newLines(), kLoaded);
  // Two seconds go past the moment the ordinary one-second load would have ended, showing that an
  // early load is not reported twice.
  wait(2);
  EXPECT_EQ(newLines(), Lines{});
}

// A failed load is logged and never retried; the failed adverts stay stored, not loaded.
TEST_F(AdServiceTest, FailedLoadsAreLoggedAndNotRetried) {
  startService();
  newLines();
  ASSERT_TRUE(controls->failAllPending());
  frames(1);
  EXPECT_EQ(newLines(), kFailed);
  // A retry would write a request line at once and a result a second later, so three silent
  // seconds rule out both.
  wait(3);
  EXPECT_EQ(newLines(), Lines{});
  ASSERT_TRUE(service->rewardedAd);
  EXPECT_FALSE(service->rewardedAd->isLoaded());
  EXPECT_FALSE(network().display().banner);
}

// A fill of 0 makes every load fail, and a delay of 0.5 s brings the failures after 30 frames
// instead of 60.
TEST_F(AdServiceTest, StoredSettingsChangeTheNetworksFillAndDelay) {
  runtime.settings().setInt(ads::kAdFillKey, 0);
  runtime.settings().setFloat(ads::kAdLoadDelayKey, 0.5f);
  startService();
  newLines();
  wait(0.5);
  EXPECT_EQ(newLines(), kFailed);
}

TEST_F(AdServiceTest, ASwitchedOffNetworkAttachesNothing) {
  runtime.settings().setInt(ads::kAdsOffKey, 1);
  attach();
  EXPECT_EQ(service, nullptr);
  EXPECT_EQ(controls, nullptr);
  // The object created for the service remains as a root, but with no component on it.
  EXPECT_TRUE(runtime.roots().front()->components().empty());
}

// The test switch is read at every request; the rewarded interstitial has one identifier.
TEST_F(AdServiceTest, TheTestSwitchPicksTheTestUnitsAtEveryRequest) {
  startService();
  EXPECT_EQ(service->bannerView->unitId(), ads::sdk::kBannerUnitId);
  EXPECT_EQ(service->interstitialAd->unitId(), ads::sdk::kInterstitialUnitId);
  EXPECT_EQ(service->rewardedAd->unitId(), ads::sdk::kRewardedUnitId);
  // Both passes use the same service, so only a switch read again at each request can give live
  // identifiers first and test ones second.
  for (bool test : {false, true}) {
    service->useAndroidTestAds = test;
    service->RequestBannerAd();
    service->RequestAndLoadInterstitialAd();
    service->RequestAndLoadRewardedAd();
    service->RequestAndLoadRewardedInterstitialAd();
    ASSERT_TRUE(controls->loadAllPending());
    frames(1);
    EXPECT_EQ(service->bannerView->unitId(),
              test ? ads::sdk::kBannerTestUnitId : ads::sdk::kBannerUnitId);
    EXPECT_EQ(service->interstitialAd->unitId(),
              test ? ads::sdk::kInterstitialTestUnitId : ads::sdk::kInterstitialUnitId);
    EXPECT_EQ(service->rewardedAd->unitId(),
              test ? ads::sdk::kRewardedTestUnitId : ads::sdk::kRewardedUnitId);
    ASSERT_TRUE(service->rewardedInterstitialAd);
    EXPECT_EQ(service->rewardedInterstitialAd->unitId(), ads::sdk::kRewardedInterstitialUnitId);
  }
}

// The stored identifier must reach both the service's field and the advert requested with it.
TEST_F(AdServiceTest, StoredUnitIdentifiersReplaceThePlaceholders) {
  runtime.settings().setString(ads::kRewardedUnitIdKey, "live-rewarded");
  startService();
  EXPECT_EQ(service->reward_Id, "live-rewarded");
  EXPECT_EQ(service->rewardedAd->unitId(), "live-rewarded");
}

// Scripts read every field by name, in declared order: adverts by their unit, delegates by
// their handlers.
TEST_F(AdServiceTest, ScriptsSeeEveryFieldByName) {
  attach();
  std::vector<std::string> names;
  for (const engine::Field& field : service->members().fields()) names.push_back(field.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "adService", "videoRewardComplete", "videoRewardComplete_dailyReward",
                       "IsdailyRewardWatchVideo", "bannerId", "int_Id", "reward_Id",
                       "useAndroidTestAds", "bannerId_Test", "int_Id_Test", "reward_Id_Test",
                       "bannerView", "interstitialAd", "rewardedAd", "rewardedInterstitialAd"}));
  // findField's result is used unchecked, so pass only names from the list above.
  auto text = [this](const char* field) {
    return engine::toScriptText(service->members().findField(field)->read());
  };
  EXPECT_EQ(text("adService"), "AdService");
  EXPECT_EQ(text("rewardedAd"), "none");
  EXPECT_EQ(text("bannerId_Test"), ads::sdk::kBannerTestUnitId);
  // Two frames take the service through initialisation, which requests the video and turns the
  // text from "none" into its unit.
  frames(2);
  EXPECT_EQ(text("rewardedAd"), ads::sdk::kRewardedUnitId);
  // The delegate is static and may already hold handlers, so the test compares with the earlier
  // count: 0 becomes 1, 2 becomes 3.
  std::string before = text("videoRewardComplete");
  ads::test_support::DelegateProbe probe(AdServiceScript::videoRewardComplete);
  EXPECT_EQ(std::stoi(text("videoRewardComplete")), std::stoi(before) + 1);
}

}  // namespace
