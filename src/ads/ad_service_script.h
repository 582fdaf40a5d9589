#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_service_post.h"
#include "ads/multicast_delegate.h"
#include "ads/sdk/ad_network.h"
#include "ads/sdk/ad_settings.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/banner_view.h"
#include "ads/sdk/interstitial_ad.h"
#include "ads/sdk/rewarded_ad.h"
#include "ads/sdk/rewarded_interstitial_ad.h"
#include "engine/component.h"
#include "engine/liveness.h"

// The one component that talks to the ad network. It initialises the network once per run,
// keeps a banner, an interstitial and a rewarded advert requested, shows them on request,
// requests a fresh advert after one has closed, and reports a rewarded video that has paid
// through a static delegate. It sits on an object that survives scene loads, so one service
// serves every scene.
//
// The network calls back on a thread of its own. Every handler here only hands its work to the
// network's main-thread dispatcher; the work itself (log lines, new requests, storing adverts,
// the reward delegates) runs on the main thread.
class AdServiceScript : public engine::Component {
 public:
  using VideoRewardComplete = ads::MulticastDelegate<void()>;
  using VideoRewardComplete_DailyReward = ads::MulticastDelegate<void()>;

  explicit AdServiceScript(ads::sdk::AdNetwork& network) : network_(&network) {}

  std::string_view typeName() const override { return "AdServiceScript"; }
  void describe(engine::Members& members) override;
  void awake() override;
  void start() override;

  static inline engine::WeakRef<AdServiceScript> adService;
  static inline VideoRewardComplete videoRewardComplete;
  static inline VideoRewardComplete_DailyReward videoRewardComplete_dailyReward;

  bool IsdailyRewardWatchVideo = false;
  std::string bannerId{ads::sdk::kBannerUnitId};
  std::string int_Id{ads::sdk::kInterstitialUnitId};
  std::string reward_Id{ads::sdk::kRewardedUnitId};
  bool useAndroidTestAds = false;

 private:
  std::string bannerId_Test{ads::sdk::kBannerTestUnitId};
  std::string int_Id_Test{ads::sdk::kInterstitialTestUnitId};
  std::string reward_Id_Test{ads::sdk::kRewardedTestUnitId};

 public:
  std::shared_ptr<ads::sdk::BannerView> bannerView;
  std::shared_ptr<ads::sdk::InterstitialAd> interstitialAd;
  std::shared_ptr<ads::sdk::RewardedAd> rewardedAd;
  std::shared_ptr<ads::sdk::RewardedInterstitialAd> rewardedInterstitialAd;

  // Called by the network on its own thread.
  void HandleInitCompleteAction(const ads::sdk::InitializationStatus& status);
  ads::sdk::AdRequest CreateAdRequest();

  void RequestBannerAd();
  void DestroyBannerAd();
  void ShowServiceBanner();
  void HideServiceBanner();

  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  void ShowIntAd();
  void DestroyInterstitialAd();

  void RequestAndLoadRewardedAd();
  bool IsVideoLoaded();
  void ShowRewardedAd();

  void RequestAndLoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();

  void logLine(std::string line);

 private:
  // For the network's handlers: made here on the main thread, used there.
  ads::AdServicePost post();
  const std::string& unitId(const std::string& production, const std::string& test) const;
  void describeFields(engine::Members& members);
  void describeOperations(engine::Members& members);
  void subscribe(const std::shared_ptr<ads::sdk::RewardedInterstitialAd>& ad);

  ads::sdk::AdNetwork* network_;
};
