#pragma once

#include <string>
#include <string_view>

namespace ads::sdk {

// How the stand-in ad network behaves, as a real network's dashboard and fill rate would decide
// it. Times are seconds of the frames' virtual clock (see AdNetwork).
inline constexpr double kLoadDelaySeconds = 1.0;
inline constexpr double kInterstitialSeconds = 3.0;
inline constexpr double kRewardedSeconds = 5.0;
// The banner strip's height as a share of the screen's height; its width is the screen's.
inline constexpr float kBannerHeightShare = 0.08f;
inline constexpr std::string_view kRewardType = "coins";
inline constexpr double kRewardAmount = 1.0;

// Ad unit identifiers. Placeholders: a release build gets its own from the network's dashboard.
inline constexpr std::string_view kBannerUnitId = "farkle-banner-unit";
inline constexpr std::string_view kInterstitialUnitId = "farkle-interstitial-unit";
inline constexpr std::string_view kRewardedUnitId = "farkle-rewarded-unit";
// The network's test units, which always serve test adverts.
inline constexpr std::string_view kBannerTestUnitId = "test-banner-unit";
inline constexpr std::string_view kInterstitialTestUnitId = "test-interstitial-unit";
inline constexpr std::string_view kRewardedTestUnitId = "test-rewarded-unit";
inline constexpr std::string_view kRewardedInterstitialUnitId = "test-rewarded-interstitial-unit";

struct AdSettings {
  bool fill = true;  // false: every request fails to load
  double loadDelaySeconds = kLoadDelaySeconds;
  double interstitialSeconds = kInterstitialSeconds;
  double rewardedSeconds = kRewardedSeconds;
  float bannerHeightShare = kBannerHeightShare;
  std::string rewardType{kRewardType};
  double rewardAmount = kRewardAmount;
  std::string bannerUnitId{kBannerUnitId};
  std::string interstitialUnitId{kInterstitialUnitId};
  std::string rewardedUnitId{kRewardedUnitId};
};

}  // namespace ads::sdk
