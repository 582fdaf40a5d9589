/*
 * Looks up which part of the laid-out overlay lies under a press and passes it to the overlay
 * component. The close button and the keyboard share one closing function.
 */
#include "engine/input/overlay_press.h"

#include "engine/render/overlay_layout.h"
#include "engine/runtime.h"

namespace engine {

bool pressOverlay(Runtime& runtime, ScreenPoint at) {
  OverlayPart part = overlayPartAt(overlayLayout(runtime), at);
  if (part == OverlayPart::CloseButton) closeFullScreenOverlay(runtime);
  if (part == OverlayPart::Banner) runtime.findComponent<ScreenOverlay>()->tapBanner();
  // A part that neither line above acts on still counts as taken.
  return part != OverlayPart::None;
}

void closeFullScreenOverlay(Runtime& runtime) {
  auto* overlay = runtime.findComponent<ScreenOverlay>();
  if (overlay != nullptr && overlay->content().fullScreen) overlay->closeFullScreen();
}

bool fullScreenOverlayShows(const Runtime& runtime) {
  const auto* overlay = runtime.findComponent<ScreenOverlay>();
  return overlay != nullptr && overlay->content().fullScreen;
}

}  // namespace engine
