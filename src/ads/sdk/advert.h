#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "ads/sdk/ad_display.h"
#include "ads/sdk/ad_event.h"
#include "ads/sdk/ad_types.h"
#include "ads/sdk/ad_world.h"
#include "ads/sdk/load_queue.h"

namespace ads::sdk {

class AdNetwork;

// What every format shares: an identity on the network, its ad unit, one fetch at a time and,
// for the full-screen formats, being shown once per load. Adverts are shared between the game,
// which holds references, and the network, which keeps one alive while it loads or is shown.
//
// The public calls come from the main thread; the events fire on the network's thread.
class Advert : public std::enable_shared_from_this<Advert> {
 public:
  virtual ~Advert() = default;
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;

  const std::string& unitId() const { return unitId_; }

 protected:
  // Full-screen content as a format puts it on the screen; events it lacks stay empty.
  struct Showing {
    FullScreenKind kind = FullScreenKind::None;
    double seconds = kUntilClosed;
    std::function<void()> earn;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> refused;
  };
  using Fetched = std::function<void(AdWorld& world, bool filled)>;

  Advert(AdNetwork& network, std::string unitId);

  template <class T>
  std::shared_ptr<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  AdNetwork& network() const { return *network_; }
  AdvertId id() const { return id_; }
  bool destroyed() const { return destroyed_; }
  bool isLoaded() const { return loaded_; }

  // Fetches once after the network's load delay; `fetched` runs on the network's thread.
  void fetch(Fetched fetched);
  // A load is used up by showing it, whether or not the screen is free.
  void showFullScreen(Showing showing);
  // No more events, off the screen, no banner.
  void destroy();

 private:
  AdNetwork* network_;
  AdvertId id_;
  std::string unitId_;
  std::atomic<bool> loaded_{false};
  bool destroyed_ = false;  // main thread
};

}  // namespace ads::sdk
