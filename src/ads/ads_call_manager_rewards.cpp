// The ad calls' rewarded videos: asking for one, saying when none is ready, and paying for one
// watched.
#include "ads/ad_service_script.h"
#include "ads/ads_call_manager.h"
#include "engine/runtime.h"
#include "menus/ui_controller.h"
#include "menus/wallet_movement.h"

namespace {
constexpr double kNotAvailableSeconds = 1.0;
}  // namespace

// --- Asking for a video ---------------------------------------------------------------------

void AdsCallManager::ShowRewardedAd(int rewardIndex, engine::SceneObject* notAvainleText) {
  giveRewardindex = rewardIndex;
  callWatchAds_VideoReward.invoke(notAvainleText);
}

void AdsCallManager::Call_WatchAds(engine::SceneObject* notAvainleText) {
  callWatchAds_VideoReward.invoke(notAvainleText);
}

void AdsCallManager::WatchAds_Index(int index) { giveRewardindex = index; }

// A video that exists but is still loading is not asked for again: it is on its way.
bool AdsCallManager::IsRewardVideoCall(engine::SceneObject* RewardNotAvaibleText) {
  AdServiceScript* service = serviceFor("IsRewardVideoCall");
  if (service == nullptr) {
    showNotAvailable(*RewardNotAvaibleText);
    return false;
  }
  if (!service->rewardedAd) {
    service->RequestAndLoadRewardedAd();
  } else if (service->rewardedAd->isLoaded()) {
    service->ShowRewardedAd();
    return true;
  }
  showNotAvailable(*RewardNotAvaibleText);
  log("Reward Not Avaible");
  return false;
}

void AdsCallManager::showNotAvailable(engine::SceneObject& RewardNotAvaibleText) {
  RewardNotAvaibleText.setActive(true);
  startSequence(DelayToOffNotAvaibleText(&RewardNotAvaibleText));
}

// The manager outlives the screen that asked: the text may be gone when the second is up.
engine::Sequence AdsCallManager::DelayToOffNotAvaibleText(
    engine::SceneObject* RewardNotAvaibleText) {
  engine::WeakRef<engine::SceneObject> text(RewardNotAvaibleText);
  co_await engine::wait(kNotAvailableSeconds);
  if (engine::SceneObject* shown = text.get()) shown->setActive(false);
}

// --- Paying for a watched video ----------------------------------------------------------

// Each payout reads the stored balance, then stores the saturated sum. A payout that arrives after
// its screen has gone is still paid; only the pop-up has nowhere to show.
void AdsCallManager::GiveReward_EndOfWatchadsVideo() {
  log("Give Reward here");
  UI_Controller* screen = UI_ControllerScript.get();
  if (giveRewardindex == kPowerDiceReward) {
    WalletMovement().singlePlayerPowerChips(kPowerChipsAmount).store();
    if (screen != nullptr) screen->EarnedDbPop(false, kPowerChipsAmount);
  } else if (giveRewardindex == kChipsReward) {
    WalletMovement().singlePlayerChips(kChipsAmount).store();
    if (screen != nullptr) screen->EarnedDbPop(true, kChipsAmount);
  }
}
