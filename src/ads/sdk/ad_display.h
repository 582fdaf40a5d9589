#pragma once

#include <limits>

namespace ads::sdk {

// What the network shows over the game, for a renderer to draw: at most one full-screen advert,
// each with a close button, and the banner strip along the bottom edge.
enum class FullScreenKind { None, Interstitial, Rewarded, RewardedInterstitial, BannerPage };

inline constexpr double kUntilClosed = std::numeric_limits<double>::infinity();

struct AdDisplay {
  FullScreenKind fullScreen = FullScreenKind::None;
  double endsAt = kUntilClosed;  // virtual time at which it leaves the screen by itself
  bool banner = false;
  float bannerHeightShare = 0.0f;  // of the screen's height

  double secondsLeft(double now) const { return endsAt - now; }
};

}  // namespace ads::sdk
