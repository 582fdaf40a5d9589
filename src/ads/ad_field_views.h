#pragma once

#include <memory>

#include "ads/multicast_delegate.h"
#include "ads/sdk/advert.h"
#include "ads/sdk/banner_view.h"
#include "ads/sdk/interstitial_ad.h"
#include "ads/sdk/rewarded_ad.h"
#include "ads/sdk/rewarded_interstitial_ad.h"
#include "engine/members.h"

// How scripts see the ad service's fields: an advert by its ad unit identifier or none, a
// delegate by the number of its handlers. The engine's field reader knows only engine types.
namespace engine::field_detail {

inline Value advertView(const ads::sdk::Advert* ad) {
  return ad != nullptr ? Value::named(ad->unitId()) : Value::none();
}

template <>
inline Value read(const std::shared_ptr<ads::sdk::BannerView>& ad) {
  return advertView(ad.get());
}

template <>
inline Value read(const std::shared_ptr<ads::sdk::InterstitialAd>& ad) {
  return advertView(ad.get());
}

template <>
inline Value read(const std::shared_ptr<ads::sdk::RewardedAd>& ad) {
  return advertView(ad.get());
}

template <>
inline Value read(const std::shared_ptr<ads::sdk::RewardedInterstitialAd>& ad) {
  return advertView(ad.get());
}

template <>
inline Value read(const ads::MulticastDelegate<void()>& delegate) {
  return Value::numeric(static_cast<double>(delegate.size()));
}

template <>
inline Value read(const ads::MulticastDelegate<bool(SceneObject*)>& delegate) {
  return Value::numeric(static_cast<double>(delegate.size()));
}

}  // namespace engine::field_detail
