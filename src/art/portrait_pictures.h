#pragma once

#include <functional>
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
  PortraitSketch(Canvas& canvas, engine::Color background);
  void fill(const Shape& shape, const Paint& paint);
  // The rim that rounds the disc off inside its frame, drawn over the face.
  void finish();

 private:
  Canvas& canvas_;
  Shape disc_;
};

// A portrait on that background, its face drawn by `drawFace` when the picture is first asked
// for its pixels (drawnWhenAsked).
engine::Picture portraitPicture(std::string name, engine::Color background,
                                std::function<void(PortraitSketch&)> drawFace);

}  // namespace art
