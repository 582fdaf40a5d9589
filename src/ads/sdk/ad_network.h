#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include "ads/sdk/ad_display.h"
#include "ads/sdk/ad_settings.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/ad_world.h"
#include "ads/sdk/ads_test_controls.h"
#include "ads/sdk/load_queue.h"
#include "ads/sdk/main_thread_dispatcher.h"
#include "ads/sdk/sdk_thread.h"

namespace ads::sdk {

// The stand-in for a mobile ad network's SDK: the entry point the ad service initialises and
// its adverts talk to. Calls come from the main thread; the network does its work on a thread of
// its own and calls back from there, like a real SDK, so everything it reports must go through
// the main-thread dispatcher.
//
// Time is the frames' virtual clock, which runs on while the game stands paused under a
// full-screen advert, as a real network's timing does: once per frame the main thread tells the
// network the time and waits until it has caught up, so a run is the same however the threads are
// scheduled.
class AdNetwork final : public AdsTestControls {
 public:
  using Clock = std::function<double()>;  // read on the main thread only
  using Job = std::function<void(AdWorld&)>;
  using InitCallback = std::function<void(const InitializationStatus&)>;
  // How long the main thread waits for the network's thread before it gives up on a frame.
  static constexpr std::chrono::milliseconds kAnswerLimit{30000};

  AdNetwork(AdSettings settings, Clock clock);

  // `onComplete` runs on the network's thread in the frame after this one.
  void initialize(InitCallback onComplete);
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  const AdSettings& settings() const { return settings_; }

  // Once per frame on the main thread: the network catches up with the clock, then the steps it
  // handed over run. False when its thread did not answer in time.
  [[nodiscard]] bool frame();
  // Seconds until the network next has something to do, if anything.
  std::optional<double> nextEventIn() const;
  // As of the last time the network caught up.
  AdDisplay display() const;

  // For the adverts, on the main thread.
  double now() const { return clock_(); }
  AdvertId newAdvertId() { return nextAdvert_++; }
  void post(Job job);

  [[nodiscard]] bool loadAllPending() override;
  [[nodiscard]] bool failAllPending() override;
  [[nodiscard]] bool earn() override;
  [[nodiscard]] bool close() override;
  [[nodiscard]] bool tapBanner() override;

 private:
  [[nodiscard]] bool runNow(Job job);
  bool dueBy(double now) const;
  // On the network's thread: what the main thread may read of the world.
  void publish();

  const AdSettings settings_;
  Clock clock_;
  MainThreadDispatcher dispatcher_;
  AdWorld world_;
  mutable std::mutex publishedMutex_;
  AdDisplay display_;
  std::optional<double> nextDue_;
  bool unsynced_ = false;  // jobs were posted since the network last caught up
  AdvertId nextAdvert_ = 1;
  SdkThread thread_;  // last: stopped before the world it works on goes
};

}  // namespace ads::sdk
