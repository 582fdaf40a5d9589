/*
 * Puts the network driver and then the ad service on one object; the order matters because the
 * driver owns the network that the service's constructor takes.
 */
#include "ads/attach_ad_service.h"

#include "ads/ad_service_script.h"
#include "ads/sdk/ad_network_driver.h"
#include "ads/stored_ad_settings.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"

namespace ads {

AdServiceScript* attachAdService(engine::Runtime& runtime, engine::SceneObject& object,
                                 const engine::OverlayLook& look) {
  if (adsSwitchedOff(runtime.settings())) return nullptr;
  sdk::AdSettings settings = storedAdSettings(runtime.settings());
  auto& driver = object.add<sdk::AdNetworkDriver>(runtime.frameClock(), settings);
  driver.look = look;
  auto& service = object.add<AdServiceScript>(driver.network());
  // Replaces the built-in ids before any request, since requests wait for the network's
  // initialisation.
  service.bannerId = settings.bannerUnitId;
  service.int_Id = settings.interstitialUnitId;
  service.reward_Id = settings.rewardedUnitId;
  return &service;
}

}  // namespace ads
