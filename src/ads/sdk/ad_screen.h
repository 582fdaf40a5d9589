#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ads/sdk/ad_display.h"
#include "ads/sdk/load_queue.h"

namespace ads::sdk {

// A full-screen advert while it is shown. `earn` is empty for formats that pay nothing.
struct Presentation {
  FullScreenKind kind = FullScreenKind::None;
  double seconds = kUntilClosed;
  std::function<void()> earn;
  std::function<void()> close;
};

// What a banner tells its owner when a tap opens its page and when that page closes.
struct BannerHooks {
  std::function<void()> opened;
  std::function<void()> closed;
};

// Everything the network puts over the game: one full-screen advert at a time, and banners.
// Lives on the network's thread.
class AdScreen {
 public:
  explicit AdScreen(float bannerHeightShare) : bannerHeightShare_(bannerHeightShare) {}

  // False when another advert has the screen.
  bool present(AdvertId owner, double startedAt, Presentation presentation);
  // The advert whose time is up has run to its end: it pays, then closes.
  void advanceTo(double now);
  // The advert on screen pays now; it pays once per show.
  void earn();
  // Its close button: what has not been paid yet is lost.
  void close();
  // A destroyed advert leaves the screen without a word.
  void forget(AdvertId owner);

  void addBanner(AdvertId banner, BannerHooks hooks);
  void bannerLoaded(AdvertId banner);
  void setBannerVisible(AdvertId banner, bool visible);
  // A tap on the banner that is showing opens its page over the game.
  void openBanner(double now);

  AdDisplay display() const;
  std::optional<double> nextDue() const;

 private:
  struct Shown {
    AdvertId owner;
    double endsAt;
    Presentation presentation;
    bool paid = false;
  };
  struct Banner {
    AdvertId id;
    BannerHooks hooks;
    bool loaded = false;
    bool visible = true;
  };
  Banner* findBanner(AdvertId banner);
  const Banner* showingBanner() const;

  float bannerHeightShare_;
  std::optional<Shown> shown_;
  std::vector<Banner> banners_;
};

}  // namespace ads::sdk
