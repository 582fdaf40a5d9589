#include "scenes/menu_room.h"

#include <optional>

#include "engine/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "presentation/camera_multi_resolution.h"
#include "scenes/ui_widgets.h"

namespace scenes::menu {

namespace {

// A spread this small is rounding between screens of the portrait's shape, not room.
constexpr float kUnnoticed = 0.01f;
constexpr float kMiddle = 0.5f;

bool stretchesOverHeight(const engine::LayoutRect& rect) {
  return rect.anchorMin.y != rect.anchorMax.y;
}

void spreadChildren(engine::SceneObject& parent, float spread) {
  for (const auto& child : parent.children()) {
    auto* rect = child->get<engine::LayoutRect>();
    if (rect == nullptr) continue;
    // The middle spreads, which leaves the same share of the height above and below a row
    // whichever of its edges it hangs by.
    float pivotToMiddle = (kMiddle - rect->pivot.y) * rect->size.y;
    rect->anchoredPosition.y = spread * (rect->anchoredPosition.y + pivotToMiddle) - pivotToMiddle;
    if (stretchesOverHeight(*rect)) spreadChildren(*child, spread);
  }
}

}  // namespace

float menuSpread(const engine::Screen& screen) {
  std::optional<CameraMultiResolution::Fitting> fitting =
      CameraMultiResolution::menuFittingFor(screen);
  float weight = fitting ? fitting->canvasWeight : ui::canvasWeightFor(screen);
  float pixels = engine::canvasScale(ui::kPortrait, weight, screen.width, screen.height);
  float spread = static_cast<float>(screen.height) / pixels / ui::kPortrait.y;
  return spread < 1.0f + kUnnoticed ? 1.0f : spread;
}

void spreadOverHeight(engine::SceneObject& canvas, float spread) {
  if (spread == 1.0f) return;
  spreadChildren(canvas, spread);
}

}  // namespace scenes::menu
