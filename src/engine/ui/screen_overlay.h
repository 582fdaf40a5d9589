#pragma once

#include <limits>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// What a service lays over the whole game, as a phone's SDK lays its own views over an app's: at
// most one full-screen panel with a round close button, and a strip along the bottom edge. The
// service says what shows and answers the presses; the engine places and draws it, in the
// colours the scene gives, over everything else, and keeps from the game every press on it.
struct OverlayContent {
  static constexpr double kUntilClosed = std::numeric_limits<double>::infinity();

  bool fullScreen = false;
  std::string title;             // across the middle of the full-screen panel
  double endsAt = kUntilClosed;  // virtual time at which the panel leaves by itself
  bool banner = false;
  float bannerHeightShare = 0.0f;  // of the screen's height
  std::string bannerText;
};

struct OverlayLook {
  Color panel;
  Color title;
  Color countdown;
  Color closeButton;
  Color closeLetter;
  Color banner;
  Color bannerText;
};

class ScreenOverlay : public Component {
 public:
  virtual OverlayContent content() const = 0;
  // The close button was pressed, or the back key while the panel shows.
  virtual void closeFullScreen() = 0;
  virtual void tapBanner() = 0;

  OverlayLook look;
};

}  // namespace engine
