#pragma once

#include <concepts>
#include <memory>

#include "ads/multicast_delegate.h"
#include "ads/sdk/advert.h"
#include "engine/value.h"

// How scripts see the ad service's fields: an advert by its ad unit identifier or none, a
// delegate by the number of its handlers. The engine's field reader finds these by
// argument-dependent lookup.
namespace ads::sdk {

template <std::derived_from<Advert> Ad>
engine::Value scriptValue(const std::shared_ptr<Ad>& ad) {
  return ad != nullptr ? engine::Value::named(ad->unitId()) : engine::Value::none();
}

}  // namespace ads::sdk

namespace ads {

template <class Signature>
engine::Value scriptValue(const MulticastDelegate<Signature>& delegate) {
  return engine::Value::numeric(static_cast<double>(delegate.size()));
}

}  // namespace ads
