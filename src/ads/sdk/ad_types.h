#pragma once

#include <string>

namespace ads::sdk {

// The plain values that pass between the game and the ad network.

// What initialisation reports. The stand-in has no adapters to report on.
struct InitializationStatus {};

// A request for one advert. The game asks for no keywords, targeting or extras.
struct AdRequest {};

// A banner's size: the screen's full width, with a height the network picks for the device.
enum class AdSize { FullWidthAdaptive };

// Where a banner sits: at the bottom of the screen, centred.
enum class AdPosition { Bottom };

struct AdError {
  int code = 0;
  std::string message;
};
std::string toText(const AdError& error);

struct Reward {
  std::string type;
  double amount = 0.0;
};
std::string toText(const Reward& reward);

// Why the stand-in refuses a load or a show.
AdError noFill();
AdError notReady();
AdError screenTaken();

}  // namespace ads::sdk
