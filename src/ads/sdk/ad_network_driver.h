#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ads/sdk/ad_network.h"
#include "ads/sdk/ad_settings.h"
#include "ads/sdk/ads_test_controls.h"
#include "engine/clock.h"
#include "engine/ui/screen_overlay.h"

namespace engine {
class Runtime;
}

namespace ads::sdk {

// The network's foothold in the frame, as a real SDK keeps an object of its own in the game:
// every frame it lets the network catch up with the frames' clock and runs the steps handed to
// the main thread. It owns the network, and survives scene loads with it.
class AdNetworkDriver : public engine::ScreenOverlay {
 public:
  AdNetworkDriver(const engine::Clock& clock, AdSettings settings);

  std::string_view typeName() const override { return "AdNetworkDriver"; }
  void awake() override;
  void update() override;
  // Adverts are the network's business, not the game's: a script does not settle on them, but
  // a simulation that jumps ahead stops where the network has something to do.
  std::optional<double> nextEventIn() const override { return network_->nextEventIn(); }

  AdNetwork& network() { return *network_; }

  // The adverts on show, for the engine to draw over the game; the presses on them go to the
  // network.
  engine::OverlayContent content() const override;
  void closeFullScreen() override;
  void tapBanner() override;

 private:
  std::unique_ptr<AdNetwork> network_;
};

// What the engine draws for what the network shows.
engine::OverlayContent overlayContentOf(const AdDisplay& display);

// The running network's test controls, or none where no network runs.
AdsTestControls* adsTestControls(const engine::Runtime& runtime);

}  // namespace ads::sdk
