#include "scenes/match_room.h"

#include <algorithm>

#include "ads/sdk/ad_settings.h"
#include "engine/platform.h"
#include "engine/ui/canvas.h"
#include "presentation/camera_multi_resolution.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace portrait;

// Wider than a tablet's 3 : 4 the column does not grow: the dice and the rows under it would not
// follow, and the sheets would part from them.
constexpr float kWidestColumn = 1440.0f;
// Beyond this the sheets' texts outgrow their widths, and the dice the felt between the lowest
// row and the turn line.
constexpr float kMostGrowth = 1.35f;
constexpr float kMostDiceGrowth = 1.25f;
// A growth this small is rounding between screens of the portrait's shape, not room.
constexpr float kUnnoticed = 0.01f;

struct FittedView {
  float canvasPixels;  // screen pixels per canvas unit
  float worldPixels;   // screen pixels per world unit
};

FittedView fittedView(const engine::Screen& screen) {
  std::optional<CameraMultiResolution::Fitting> fitting =
      CameraMultiResolution::matchFittingFor(screen);
  float weight = fitting ? fitting->canvasWeight : ui::canvasWeightFor(screen);
  float cameraSize = fitting && fitting->cameraSize ? *fitting->cameraSize : kCameraSize;
  return {engine::canvasScale({kWidth, kHeight}, weight, screen.width, screen.height),
          static_cast<float>(screen.height) / (2 * cameraSize)};
}

float noticed(float growth) { return growth < 1.0f + kUnnoticed ? 1.0f : growth; }

// What the screen gives before anything grows: its scales, its column, the table's floor.
MatchRoom measured(const engine::Screen& screen) {
  FittedView view = fittedView(screen);
  MatchRoom room;
  room.canvasPerWorld = view.worldPixels / view.canvasPixels;
  room.floor = kTableFloor / room.canvasPerWorld;
  room.halfViewWidth = static_cast<float>(screen.width) / 2 / view.worldPixels;
  room.columnWidth = std::min(static_cast<float>(screen.width) / view.canvasPixels, kWidestColumn);
  return room;
}

// Canvas units from the top of the screen down to the banner's top edge.
float aboveBanner(const engine::Screen& screen) {
  FittedView view = fittedView(screen);
  return static_cast<float>(screen.height) * (1.0f - ads::sdk::kBannerHeightShare) /
         view.canvasPixels;
}

engine::Screen portraitScreen() {
  engine::Screen screen;
  screen.width = static_cast<int>(kWidth);
  screen.height = static_cast<int>(kHeight);
  return screen;
}

}  // namespace

const MatchRoom& portraitRoom() {
  static const MatchRoom room = measured(portraitScreen());
  return room;
}

MatchRoom matchRoom(const engine::Screen& screen) {
  const MatchRoom& portrait = portraitRoom();
  MatchRoom room = measured(screen);
  // The portrait's table, world units from its floor up to the bottom of the areas.
  const float portraitTable =
      (aboveBanner(portraitScreen()) - kTopStrip - kAreaHeight - kTableFloor) /
      portrait.canvasPerWorld;
  // The growth that fills the screen's height: the top strip, the grown areas, the grown table
  // and the buttons under it.
  float fill = (aboveBanner(screen) - kTopStrip - kTableFloor) /
               (kAreaHeight + room.canvasPerWorld * portraitTable);
  room.growth = noticed(std::clamp(fill, 1.0f, kMostGrowth));
  float wider = room.halfViewWidth / portrait.halfViewWidth;
  room.diceGrowth = noticed(std::clamp(std::max(room.growth, wider), 1.0f, kMostDiceGrowth));
  return room;
}

engine::Vec3 MatchRoom::onTable(engine::Vec3 portraitPoint, float fixedX, float factor) const {
  return {fixedX + factor * (portraitPoint.x - fixedX),
          floor + factor * (portraitPoint.y - portraitRoom().floor), portraitPoint.z};
}

float MatchRoom::overTable(float portraitHeight) const {
  float world = portraitHeight / portraitRoom().canvasPerWorld;
  return onTable({0.0f, world, 0.0f}, 0.0f, growth).y * canvasPerWorld;
}

}  // namespace scenes
