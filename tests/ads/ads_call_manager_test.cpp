#include "ads/ads_call_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ads/ad_service_script.h"
#include "ads/sdk/ad_network_driver.h"
#include "ads_scene_fixture.h"
#include "menus/player_pre_manager.h"
#include "menus/wallet_counter_parts.h"

namespace {

using ads::test_support::AdsScenes;
using ads::test_support::kAbsent;
using ads::test_support::kVideoSeconds;
using Lines = std::vector<std::string>;

constexpr std::string_view kChipsKey = PlayerPreManager::ChipsValueKey_SignleMode;
constexpr std::string_view kPowerChipsKey = PlayerPreManager::PowerChipsValueKey_SignleMode;

// --- Payouts ------------------------------------------------------------------------------

struct Payout {
  const char* what;
  int rewardIndex;
  int chips;  // stored afterwards; kAbsent where nothing was stored
  int powerChips;
  const char* popUp;  // empty: the pop-up stays closed
  friend void PrintTo(const Payout& p, std::ostream* out) { *out << p.what; }
};

const Payout kPayouts[] = {
    {"chips, from the first-run 500", 1, 520, kAbsent,
     "You have earned <color=cyan>20</color> chips"},
    {"power dice, from the first-run 10", 2, kAbsent, 13,
     "You have earned <color=cyan>3</color>  Power Dice"},
    {"no reward chosen", 0, kAbsent, kAbsent, ""},
    {"an unknown reward", 3, kAbsent, kAbsent, ""},
};

class PayoutTest : public AdsScenes, public testing::WithParamInterface<Payout> {};

TEST_P(PayoutTest, AVideoWatchedToTheEndPaysWhatItsRewardIndexSays) {
  const Payout& payout = GetParam();
  startAt("SinglePlayerBet");
  loadAdverts();
  newLines();
  calls().ShowRewardedAd(payout.rewardIndex, ui().VedioNotAvaibletext);
  advance(kVideoSeconds + 0.1);

  Lines lines = newLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Give Reward here"), 1);
  EXPECT_EQ(stored(kChipsKey), payout.chips);
  EXPECT_EQ(stored(kPowerChipsKey), payout.powerChips);
  bool popUp = *payout.popUp != '\0';
  EXPECT_EQ(wallet_counter_parts::earnedPanel(*ui().EarbedDbPopUp).activeSelf(), popUp);
  if (popUp) {
    EXPECT_EQ(ui().EarbedDbPopUpText->text, payout.popUp);
  }
  // The index stays for the next video.
  EXPECT_EQ(calls().giveRewardindex, payout.rewardIndex);
}

INSTANTIATE_TEST_SUITE_P(AdsScenes, PayoutTest, testing::ValuesIn(kPayouts),
                         [](const auto& tested) {
                           return "Index" + std::to_string(tested.param.rewardIndex);
                         });

// --- Asking for a video that is not ready -------------------------------------------------

// Before the network has initialised there is no video at all: one is asked for. Once one
// exists, still loading, nothing more is asked.
TEST_F(AdsScenes, AVideoIsAskedForOnlyWhereThereIsNone) {
  enter("Splash");
  runtime.loadSceneNow("SinglePlayerBet");
  ASSERT_FALSE(AdServiceScript::adService->rewardedAd);
  newLines();
  ui().WatchedVedioChips();
  EXPECT_EQ(newLines(), (Lines{"Requesting Rewarded Ad.", "Reward Not Avaible"}));
  EXPECT_TRUE(ui().VedioNotAvaibletext->activeSelf());

  ui().WatchedVedioChips();
  EXPECT_EQ(newLines(), (Lines{"Reward Not Avaible"}));
  advance(0.95);
  EXPECT_TRUE(ui().VedioNotAvaibletext->activeSelf());
  advance(0.1);
  EXPECT_FALSE(ui().VedioNotAvaibletext->activeSelf());
}

// --- One manager for the run --------------------------------------------------------------

// The manager lives on after the screen that asked: the payout is still made, the pop-up has
// nowhere to go, and the not-available text that went with the screen is not touched.
TEST_F(AdsScenes, TheRunsManagerOutlivesTheScreenThatAsked) {
  startAt("SinglePlayerBet");
  ui().WatchedVedioChips();
  enter("MainMenu");
  advance(1.1);
  EXPECT_FALSE(calls().UI_ControllerScript);

  enter("SinglePlayerBet");
  loadAdverts();
  ui().WatchedVedioChips();
  enter("MainMenu");
  advance(kVideoSeconds + 0.1);
  EXPECT_EQ(stored(kChipsKey), 520);
}

TEST_F(AdsScenes, ASecondVisitOfTheStartUpSceneKeepsTheOneServiceAndManager) {
  startAt("SinglePlayerBet");
  startAt("SinglePlayerBet");
  EXPECT_EQ(count<AdServiceScript>(), 1);
  EXPECT_EQ(count<AdsCallManager>(), 1);
  loadAdverts();
  ui().WatchedVedioChips();
  advance(kVideoSeconds + 0.1);
  EXPECT_EQ(stored(kChipsKey), 520);
}

// A reward that arrives while no manager is enabled is lost; nor does a disabled manager show
// videos.
TEST_F(AdsScenes, OnlyAnEnabledManagerShowsVideosAndPaysForThem) {
  startAt("SinglePlayerBet");
  loadAdverts();
  calls().setEnabled(false);
  newLines();
  ui().WatchedVedioChips();
  AdServiceScript::videoRewardComplete.invoke();
  EXPECT_EQ(newLines(), Lines{});
  EXPECT_FALSE(ui().VedioNotAvaibletext->activeSelf());
  EXPECT_EQ(stored(kChipsKey), kAbsent);

  calls().setEnabled(true);
  AdServiceScript::videoRewardComplete.invoke();
  EXPECT_EQ(newLines(), (Lines{"Give Reward here"}));
  EXPECT_EQ(stored(kChipsKey), 520);
}

TEST_F(AdsScenes, TheBannerShowsAndHidesOnRequest) {
  startAt("MainMenu");
  loadAdverts();
  auto& network = runtime.findComponent<ads::sdk::AdNetworkDriver>()->network();
  EXPECT_TRUE(network.display().banner);
  calls().HideBanner();
  runtime.frame();
  EXPECT_FALSE(network.display().banner);
  calls().ShowBanner();
  runtime.frame();
  EXPECT_TRUE(network.display().banner);
}

// --- No ad service ------------------------------------------------------------------------

struct Call {
  const char* name;
  void (*make)(AdsCallManager& calls, UI_Controller& ui);
  const char* line;
};

const Call kCalls[] = {
    {"ShowAd", [](AdsCallManager& c, UI_Controller&) { c.ShowAd(); }, "No ad service: ShowAd"},
    {"ShowBanner", [](AdsCallManager& c, UI_Controller&) { c.ShowBanner(); },
     "No ad service: ShowBanner"},
    {"HideBanner", [](AdsCallManager& c, UI_Controller&) { c.HideBanner(); },
     "No ad service: HideBanner"},
    {"WatchedVedioChips", [](AdsCallManager&, UI_Controller& ui) { ui.WatchedVedioChips(); },
     "No ad service: IsRewardVideoCall"},
};

// A screen entered without the start-up scene has a manager of its own and no service.
TEST_F(AdsScenes, WithoutAServiceEveryAdCallWritesOneLineAndNothingElse) {
  enter("SinglePlayerBet");
  ASSERT_EQ(ui().adsCallManager, &calls());
  EXPECT_EQ(calls().object().name(), "adsCallManager");
  for (const Call& call : kCalls) {
    newLines();
    call.make(calls(), ui());
    EXPECT_EQ(newLines(), Lines{call.line}) << call.name;
  }
  EXPECT_TRUE(ui().VedioNotAvaibletext->activeSelf());
  advance(kVideoSeconds + 1.1);
  EXPECT_EQ(newLines(), Lines{});
  EXPECT_FALSE(ui().VedioNotAvaibletext->activeSelf());
  EXPECT_EQ(stored(kChipsKey), kAbsent);
}

TEST_F(AdsScenes, ANetworkSwitchedOffLeavesTheManagerWithoutAService) {
  runtime.settings().setInt("AdNetwork_Off", 1);
  startAt("SinglePlayerBet");
  EXPECT_EQ(controls(), nullptr);
  EXPECT_EQ(ui().adsCallManager, &calls());
  EXPECT_TRUE(runtime.keptAcrossLoads(calls().object()));
  newLines();
  ui().WatchedVedioPowerDice();
  EXPECT_EQ(newLines(), (Lines{"No ad service: IsRewardVideoCall"}));
  EXPECT_TRUE(ui().VedioNotAvaibletext2->activeSelf());
}

}  // namespace
