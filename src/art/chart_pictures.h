#pragma once

#include "engine/assets.h"

namespace art {

// The statistics' chart: a bar in gold for a match won and in silver for one lost, as the
// trophies are, the goal's mark laid across a bar, and the fine line the bars stand on. Each is
// drawn once, small, the first time it is asked for. The bars are lit from the left and have no
// ends, so they stretch to any height; the mark and the line stretch along their length.
struct ChartPictures {
  engine::Picture wonBar;
  engine::Picture lostBar;
  engine::Picture goalMark;
  engine::Picture baseLine;
};

const ChartPictures& chartPictures();

}  // namespace art
