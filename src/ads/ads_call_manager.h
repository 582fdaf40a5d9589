#pragma once

#include <string_view>

#include "ads/multicast_delegate.h"
#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"

class AdServiceScript;
class UI_Controller;

namespace engine {
class Log;
}

namespace ads::sdk {
class BannerView;
}

// The game's side of advertising. Menus and dialogs ask it for an interstitial, the banner or a
// rewarded video; it forwards them to the ad service, tells the player for a second when no
// video is ready, and pays a watched video into the single-player wallet with the earned pop-up.
//
// One manager serves the whole run beside the ad service. A screen that comes up without it
// gets one of its own, which finds no service and says so.
class AdsCallManager : public engine::Component {
 public:
  // Answers true when a video is being shown; nobody reads the answers.
  using callWatchVideo_Reward = ads::MulticastDelegate<bool(engine::SceneObject*)>;

  // What `giveRewardindex` pays, and how much.
  static constexpr int kChipsReward = 1;
  static constexpr int kPowerDiceReward = 2;
  static constexpr int kChipsAmount = 20;
  static constexpr int kPowerChipsAmount = 3;

  std::string_view typeName() const override { return "AdsCallManager"; }
  void describe(engine::Members& members) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static inline engine::WeakRef<AdsCallManager> adsCallInstance;
  static inline callWatchVideo_Reward callWatchAds_VideoReward;

  int giveRewardindex = 0;
  // The screen whose pop-up reports a payout; it reads as empty once that screen is gone.
  engine::WeakRef<UI_Controller> UI_ControllerScript;

  void ShowAd();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd(int rewardIndex, engine::SceneObject* notAvainleText);
  void Call_WatchAds(engine::SceneObject* notAvainleText);
  void WatchAds_Index(int index);
  bool IsRewardVideoCall(engine::SceneObject* RewardNotAvaibleText);
  engine::Sequence DelayToOffNotAvaibleText(engine::SceneObject* RewardNotAvaibleText);
  void GiveReward_EndOfWatchadsVideo();

 private:
  // The run's service, or none, which the call's one line reports.
  AdServiceScript* serviceFor(std::string_view call);
  void onBanner(std::string_view call, void (ads::sdk::BannerView::*act)());
  void showNotAvailable(engine::SceneObject& RewardNotAvaibleText);
  void log(std::string_view line);

  callWatchVideo_Reward::Handle videoCallHandle_ = 0;
  ads::MulticastDelegate<void()>::Handle rewardHandle_ = 0;
};

namespace ads {

// For callers that hold no manager of their own: ShowAd of the run's manager, or the one line
// of a run without one.
void showAdThroughInstance(engine::Log& log);

}  // namespace ads
