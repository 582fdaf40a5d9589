#pragma once

#include <optional>

#include "engine/render/screen_space.h"
#include "engine/ui/screen_overlay.h"

namespace engine {

class Runtime;
struct Screen;

// Where the parts of a screen overlay lie on the screen.
struct OverlayLayout {
  OverlayContent content;
  ScreenRect screen;
  ScreenRect closeButton;  // the square round the round button; empty without a full-screen panel
  ScreenRect banner;       // empty without a banner
};

// What an overlay shows, placed on a screen of that size in pixels.
OverlayLayout placeOverlay(const OverlayContent& content, const Screen& screen);
// The runtime's overlay, placed on its screen; nothing shows without one.
OverlayLayout overlayLayout(const Runtime& runtime);

// The whole seconds the full-screen panel shows it has left at that time; none for one that
// stays until closed.
std::optional<long> overlayCountdown(const OverlayContent& content, double now);

// The part of the overlay under a point. The full-screen panel lies over the banner, and its
// close button over the panel.
enum class OverlayPart { None, Panel, CloseButton, Banner };
OverlayPart overlayPartAt(const OverlayLayout& layout, ScreenPoint at);

}  // namespace engine
