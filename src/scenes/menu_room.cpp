#include "scenes/menu_room.h"

#include <algorithm>
#include <optional>

#include "engine/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "presentation/camera_multi_resolution.h"
#include "scenes/menu_frame.h"
#include "scenes/ui_widgets.h"

namespace scenes::menu {

namespace {

// A spread this small is rounding between screens of the portrait's shape, not room.
constexpr float kUnnoticed = 0.01f;
constexpr float kMiddle = 0.5f;
// Wider than a tablet's 3 : 4 the column does not grow, as the match's does not.
constexpr float kWidestColumn = 1440.0f;

float noticed(float spread) { return spread < 1.0f + kUnnoticed ? 1.0f : spread; }

// Canvas units of the menu's canvas on this screen, as the menu fitting will scale it.
Vec2 canvasSize(const engine::Screen& screen) {
  std::optional<CameraMultiResolution::Fitting> fitting =
      CameraMultiResolution::menuFittingFor(screen);
  float weight = fitting ? fitting->canvasWeight : ui::canvasWeightFor(screen);
  float pixels = engine::canvasScale(ui::kPortrait, weight, screen.width, screen.height);
  return {static_cast<float>(screen.width) / pixels, static_cast<float>(screen.height) / pixels};
}

// The offset that moves the middle of a part `spread` times as far from its anchor.
float spreadMiddle(float offset, float pivot, float size, float spread) {
  float pivotToMiddle = (kMiddle - pivot) * size;
  return spread * (offset + pivotToMiddle) - pivotToMiddle;
}

bool stretchesOverHeight(const engine::LayoutRect& rect) {
  return rect.anchorMin.y != rect.anchorMax.y;
}

void spreadChildren(engine::SceneObject& parent, Vec2 spread) {
  for (const auto& child : parent.children()) {
    auto* rect = child->get<engine::LayoutRect>();
    if (rect == nullptr) continue;
    // Down, the middle spreads, which leaves the same share of the height above and below a row
    // whichever of its edges it hangs by. Across, the point it hangs by spreads, so that a
    // caption and its value that meet in the middle keep meeting there.
    rect->anchoredPosition.x *= spread.x;
    rect->anchoredPosition.y =
        spreadMiddle(rect->anchoredPosition.y, rect->pivot.y, rect->size.y, spread.y);
    if (stretchesOverHeight(*rect)) spreadChildren(*child, spread);
  }
}

}  // namespace

float menuColumnWidth(const engine::Screen& screen) {
  return std::clamp(canvasSize(screen).x, kColumnWidth, kWidestColumn);
}

Vec2 menuSpread(const engine::Screen& screen) {
  return {noticed(menuColumnWidth(screen) / kColumnWidth),
          noticed(canvasSize(screen).y / ui::kPortrait.y)};
}

void spreadOverRoom(engine::SceneObject& canvas, Vec2 spread) {
  if (spread.x == 1.0f && spread.y == 1.0f) return;
  spreadChildren(canvas, spread);
}

}  // namespace scenes::menu
