#pragma once

#include <string_view>

#include "ads/sdk/ad_settings.h"

namespace engine {
class SettingsStore;
}

namespace ads {

// Stored settings that change the ad network from outside, for tests and trials; every one is
// optional and an absent key keeps the default of ads/sdk/ad_settings.h.
inline constexpr std::string_view kAdsOffKey = "AdNetwork_Off";   // int, 1: no ad service
inline constexpr std::string_view kAdFillKey = "AdNetwork_Fill";  // int, 0: every load fails
inline constexpr std::string_view kAdLoadDelayKey = "AdNetwork_LoadDelay";  // float, seconds
inline constexpr std::string_view kInterstitialSecondsKey = "AdNetwork_InterstitialSeconds";
inline constexpr std::string_view kRewardedSecondsKey = "AdNetwork_RewardedSeconds";
inline constexpr std::string_view kBannerUnitIdKey = "AdNetwork_BannerUnitId";  // strings
inline constexpr std::string_view kInterstitialUnitIdKey = "AdNetwork_InterstitialUnitId";
inline constexpr std::string_view kRewardedUnitIdKey = "AdNetwork_RewardedUnitId";

bool adsSwitchedOff(const engine::SettingsStore& store);
sdk::AdSettings storedAdSettings(const engine::SettingsStore& store);

}  // namespace ads
