#pragma once

#include "engine/assets.h"

// The felt the match is played on and the tokens that lie on it: chips, power chips and the
// round marker. Drawn on first use and shared from then on.
namespace art {

// The felt, meant to be stretched behind the whole table; its light falls in the middle.
const engine::Picture& tablePicture();
// A chip and a power chip, drawn at their own size beside a count.
const engine::Picture& chipIcon();
const engine::Picture& powerChipIcon();
// The gold marker beside the round being played; in full colour, so drawn untinted.
const engine::Picture& roundMarker();

// A fresh drawing of all of the above, for measuring what start-up drawing costs.
struct TablePictures {
  engine::Picture table;
  engine::Picture chip;
  engine::Picture powerChip;
  engine::Picture roundMarker;
};
TablePictures drawTablePictures();

}  // namespace art
