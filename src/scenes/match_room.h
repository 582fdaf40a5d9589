#pragma once

#include "engine/math.h"
#include "scenes/ui_widgets.h"

namespace scenes {

// The match is laid out for the 1080 x 1920 portrait: the HUD hangs from the top of the canvas,
// the table (the board rows over the dice) stands on the row of buttons above the banner advert.
// The screen fitting then scales the canvas and sets the camera as its tables say. What that
// leaves beyond the portrait's room goes to what a player reads and taps, not to empty felt:
// - a taller screen grows the score sheets and the table by one factor, so that the rows still
//   hang just under the sheets and the dice stay between the rows and the buttons;
// - a wider screen widens the play column the HUD stands in, up to a tablet's shape, which gives
//   the names and the sheets more width, and grows the dice into the width of the table;
// - a landscape screen keeps the HUD in that column, centred over the felt.
// On the portrait itself, at any scale, nothing grows and nothing moves.
namespace portrait {
inline constexpr float kWidth = ui::kPortrait.x;
inline constexpr float kHeight = ui::kPortrait.y;
inline constexpr float kCameraSize = 6.2f;
// The stake, prize and goal along the top of the canvas, and the players' areas under them.
inline constexpr float kTopStrip = 130.0f;
inline constexpr float kAreaHeight = 740.0f;
// The top edge of the buttons beside the cup, above the banner: the table's floor.
inline constexpr float kTableFloor = 145.0f;
}  // namespace portrait

struct MatchRoom {
  // Canvas units: the centred column the HUD stands in.
  float columnWidth = portrait::kWidth;
  // The sheets' heights and the table's size, over the portrait's.
  float growth = 1.0f;
  // The dice's size and spacing over the portrait's: at least the table's growth, more where the
  // table is wider than the portrait's.
  float diceGrowth = 1.0f;
  // World units above the banner's top edge where the table's floor stands.
  float floor = 0.0f;
  // Canvas units per world unit.
  float canvasPerWorld = 1.0f;
  // World units from the middle of the view to its side.
  float halfViewWidth = 0.0f;

  float areaWidth() const { return columnWidth / 2; }
  float areaHeight() const { return portrait::kAreaHeight * growth; }
  // Where a point the portrait's table has (world units) stands on this screen, the table grown
  // by `factor` about its floor and about `fixedX`.
  engine::Vec3 onTable(engine::Vec3 portraitPoint, float fixedX, float factor) const;
  // A height on the canvas above the banner, laid out over the portrait's table, on this screen.
  float overTable(float portraitHeight) const;
};

// The room a screen gives the match, as the screen fitting will set the canvas and the camera.
MatchRoom matchRoom(const engine::Screen& screen);
// The portrait's own room, which everything else is measured against.
const MatchRoom& portraitRoom();

}  // namespace scenes
