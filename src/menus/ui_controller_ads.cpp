// The menu controller's rewarded videos: the watch-video buttons, the earned pop-up with its
// burst on the counter that grew, and the top-up dialog's page tabs.
#include <string>

#include "ads/ads_call_manager.h"
#include "engine/particle_effect.h"
#include "engine/runtime.h"
#include "menus/ui_controller.h"
#include "menus/wallet_counter_parts.h"

namespace {

constexpr double kPayoutEffectSeconds = 0.3;
constexpr const char* kPlayPayoutEffect = "DelayToPlayFx";
constexpr const char* kEarnedOpening = "You have earned <color=cyan>";
constexpr const char* kEarnedChips = "</color> chips";
constexpr const char* kEarnedPowerDice = "</color>  Power Dice";

void showPage(engine::SceneObject& page, engine::Image& tab, const engine::Picture& selected) {
  page.setActive(true);
  tab.picture = selected;
}

void hidePageIfShown(engine::SceneObject& page, engine::Image& tab,
                     const engine::Picture& unselected) {
  if (!page.activeInHierarchy()) return;
  page.setActive(false);
  tab.picture = unselected;
}

}  // namespace

// --- The watch-video buttons and the earned pop-up ----------------------------------------

void UI_Controller::WatchedVedioChips() {
  adsCallManager->WatchAds_Index(AdsCallManager::kChipsReward);
  adsCallManager->Call_WatchAds(VedioNotAvaibletext);
}

void UI_Controller::WatchedVedioPowerDice() {
  adsCallManager->WatchAds_Index(AdsCallManager::kPowerDiceReward);
  adsCallManager->Call_WatchAds(VedioNotAvaibletext2);
}

// The label renders the markup: the amount shows in cyan.
void UI_Controller::EarnedDbPop(bool IsChipsEarnd, int valueEarned) {
  wallet_counter_parts::earnedPanel(*EarbedDbPopUp).setActive(true);
  EarbedDbPopUpText->text = kEarnedOpening + std::to_string(valueEarned) +
                            (IsChipsEarnd ? kEarnedChips : kEarnedPowerDice);
  ISChipEarned = IsChipsEarnd;
}

// The counters show the new balance at once; the burst on the one that grew follows.
void UI_Controller::CloseEarnedDbPopDbShowCoinsEffect() {
  StoreDb->setActive(false);
  showWalletCounters();
  invoke(kPlayPayoutEffect, kPayoutEffectSeconds);
}

void UI_Controller::DelayToPlayFx() {
  engine::TextLabel* counter =
      ISChipEarned ? Player1Total_CoinsChipsCount_Text : Player1Total_PowerUpChipsCount_Text;
  wallet_counter_parts::payoutEffect(counter->object()).play();
}

// --- The top-up dialog's page tabs --------------------------------------------------------

void UI_Controller::ShopChips_DialogeSelection() {
  hidePageIfShown(*ShopDB_PowerChipsDialoge, *ShopDb_PowerChipsBtnimage,
                  PowerChipsUnSelectBtn_ShopDB);
  showPage(*ShopDb_ChipsDialoge, *ShopDb_chipsBtnimage, ChipsSelectBtn_ShopDB);
}

void UI_Controller::ShopPowerChips_DialogeSelection() {
  hidePageIfShown(*ShopDb_ChipsDialoge, *ShopDb_chipsBtnimage, ChipsUnSelectBtn_ShopDB);
  showPage(*ShopDB_PowerChipsDialoge, *ShopDb_PowerChipsBtnimage, PowerChipsSelectBtn_ShopDB);
}

// --- Interstitials ------------------------------------------------------------------------

// The match screen asks as it comes up, so every match after the first of a run shows one.
void UI_Controller::onEnable() {
  if (isGamePlayScene) ShowAd();
}

// The first request of a run only arms the gate.
void UI_Controller::ShowAd() {
  if (isSecondTimeGameRunning) ads::showAdThroughInstance(runtime().log());
  isSecondTimeGameRunning = true;
}

// Scene events may report here by name; nothing is kept.
void UI_Controller::zPassEvent(const std::string& eventText) { (void)eventText; }
