/*
 * Builds the network's settings from the defaults, replacing those that have a stored value. The
 * reward and the banner's height are not read from the store and keep their defaults.
 */
#include "ads/stored_ad_settings.h"

#include "engine/settings_store.h"

namespace ads {

namespace {

double storedSeconds(const engine::SettingsStore& store, std::string_view key, double fallback) {
  return store.hasKey(key) ? store.getFloat(key) : fallback;
}

std::string storedText(const engine::SettingsStore& store, std::string_view key,
                       const std::string& fallback) {
  return store.getString(key, fallback);
}

}  // namespace

// A stored 1 is the one value that switches adverts off; a 2 leaves them on.
bool adsSwitchedOff(const engine::SettingsStore& store) { return store.getInt(kAdsOffKey) == 1; }

sdk::AdSettings storedAdSettings(const engine::SettingsStore& store) {
  sdk::AdSettings settings;
  // Here 0 is the special value: any other number, or no key, lets requests fill.
  settings.fill = store.getInt(kAdFillKey, 1) != 0;
  // Each field is passed as its own fallback, so an absent key leaves it as it was.
  settings.loadDelaySeconds = storedSeconds(store, kAdLoadDelayKey, settings.loadDelaySeconds);
  settings.interstitialSeconds =
      storedSeconds(store, kInterstitialSecondsKey, settings.interstitialSeconds);
  settings.rewardedSeconds = storedSeconds(store, kRewardedSecondsKey, settings.rewardedSeconds);
  settings.bannerUnitId = storedText(store, kBannerUnitIdKey, settings.bannerUnitId);
  settings.interstitialUnitId =
      storedText(store, kInterstitialUnitIdKey, settings.interstitialUnitId);
  settings.rewardedUnitId = storedText(store, kRewardedUnitIdKey, settings.rewardedUnitId);
  return settings;
}

}  // namespace ads
