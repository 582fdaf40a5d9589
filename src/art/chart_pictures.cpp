/*
 * Draws the four small pictures of the statistics chart and keeps them for the whole run.
 * chartPictures draws the set on its first call and returns the same object from then on. The two
 * bars share drawBar and differ only in name and metal colours.
 */
#include "art/chart_pictures.h"

#include <string>

#include "art/palette.h"
#include "art/raster.h"

namespace art {

namespace {

namespace pal = palette;

// A bar is a column of metal: a strip across, stretched up to the total.
constexpr int kBarWidth = 30;
// Four rows are enough because the colours change only across the bar, so every row is alike.
constexpr int kBarHeight = 4;
constexpr float kBarEdge = 2.0f;
constexpr float kBrightAt = 0.3f;

// The goal's mark: a cream rule with a dark edge, so it reads over gold, silver and felt.
constexpr int kMarkWidth = 44;
constexpr int kMarkHeight = 10;
constexpr float kMarkEdge = 2.0f;
constexpr float kMarkRound = 3.0f;

constexpr int kLineSide = 4;
constexpr float kLineAlpha = 0.6f;

engine::Picture drawBar(std::string name, engine::Color light, engine::Color mid,
                        engine::Color dark) {
  Canvas canvas(kBarWidth, kBarHeight);
  const auto width = static_cast<float>(kBarWidth);
  const auto height = static_cast<float>(kBarHeight);
  // The dark fill goes under the whole bar; the metal laid over it leaves 2 units dark at each
  // side.
  canvas.fill(Shape::rectangle({0.0f, 0.0f, width, height}), dark);
  // The metal runs from 2 to 28, so its brightest line, 0.3 of the way, falls at 2 + 0.3 * 26 =
  // 9.8, left of the middle.
  canvas.fill(Shape::rectangle({kBarEdge, 0.0f, width - kBarEdge, height}),
              Paint::linear({kBarEdge, 0.0f}, {width - kBarEdge, 0.0f},
                            {{0.0f, mid}, {kBrightAt, light}, {1.0f, dark}}));
  return canvas.finish(std::move(name));
}

engine::Picture drawGoalMark() {
  Canvas canvas(kMarkWidth, kMarkHeight);
  const Box whole{0.0f, 0.0f, static_cast<float>(kMarkWidth), static_cast<float>(kMarkHeight)};
  canvas.fill(Shape::roundedBox(whole, kMarkRound), pal::panelDeep);
  // The cream part is 40 by 6 inside the 44 by 10 mark, with corners of radius 3 - 2 / 2 = 2.
  canvas.fill(Shape::roundedBox({whole.left + kMarkEdge, whole.top + kMarkEdge,
                                 whole.right - kMarkEdge, whole.bottom - kMarkEdge},
                                kMarkRound - kMarkEdge / 2),
              pal::textCream);
  return canvas.finish("ChartGoalMark");
}

engine::Picture drawBaseLine() {
  Canvas canvas(kLineSide, kLineSide);
  const auto side = static_cast<float>(kLineSide);
  canvas.fill(Shape::rectangle({0.0f, 0.0f, side, side}),
              pal::withAlpha(pal::goldLight, kLineAlpha));
  return canvas.finish("ChartBaseLine");
}

ChartPictures drawChartPictures() {
  // The values fill ChartPictures by position, so their order must follow its fields.
  return {drawBar("ChartWonBar", pal::goldLight, pal::gold, pal::goldDark),
          drawBar("ChartLostBar", pal::silverLight, pal::silver, pal::silverDark), drawGoalMark(),
          drawBaseLine()};
}

}  // namespace

const ChartPictures& chartPictures() {
  static const ChartPictures pictures = drawChartPictures();
  return pictures;
}

}  // namespace art
