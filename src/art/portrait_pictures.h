#pragma once

#include <string>
#include <vector>

#include "art/raster.h"
#include "engine/assets.h"

// The faces players choose between: round pictures of friendly people on a coloured disc, cool
// colours for player 1 and warm ones for player 2, and robots for the computer. Freshly drawn on
// each call; hudPictures() keeps the shared ones.
namespace art {

constexpr int kPortraitSize = 160;

std::vector<engine::Picture> drawPlayerOnePortraits();
std::vector<engine::Picture> drawPlayerTwoPortraits();
std::vector<engine::Picture> drawRobotPortraits();

// A portrait being drawn: a lit disc of its background colour, with everything drawn on it
// kept inside the disc.
class PortraitSketch {
 public:
  explicit PortraitSketch(engine::Color background);
  void fill(const Shape& shape, const Paint& paint);
  engine::Picture finish(std::string name);

 private:
  Canvas canvas_;
  Shape disc_;
};

}  // namespace art
