#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ads/sdk/ad_display.h"
#include "ads/sdk/ad_screen.h"
#include "ads/sdk/ad_settings.h"
#include "ads/sdk/load_queue.h"

namespace ads::sdk {

// The network's side of things: initialisation, the adverts being fetched and what is on screen.
// Only jobs on the network's thread touch it; the main thread sees it through AdNetwork.
class AdWorld {
 public:
  explicit AdWorld(AdSettings settings);

  const AdSettings& settings() const { return settings_; }
  LoadQueue& loads() { return loads_; }
  AdScreen& screen() { return screen_; }

  // Completes in the first frame after the one it was asked in.
  void initialize(double askedAt, std::function<void()> complete);
  // The main thread's clock has reached `now`: whatever was due happens, in time order.
  void advanceTo(double now);
  std::optional<double> nextDue() const;

 private:
  struct PendingInit {
    double askedAt;
    std::function<void()> complete;
  };
  void completeInits(double now);

  AdSettings settings_;
  std::vector<PendingInit> inits_;
  LoadQueue loads_;
  AdScreen screen_;
};

}  // namespace ads::sdk
