#pragma once

#include <string>

#include "art/palette.h"
#include "engine/assets.h"
#include "engine/math.h"

// Rounded plates, the one shape behind every panel, dialog, name plate and button, so they all
// share corners, borders and light. A plate fills its whole picture: plates are stretched to
// their layout rectangles, so their pictures are made at the rectangles' proportions.
namespace art {

struct PlateLook {
  engine::Color top;
  engine::Color bottom;
  engine::Color border;
  float borderWidth = 0.0f;
  float radius = 0.0f;
  // A raised button stands on a darker lip along its lower edge; flat plates have none.
  engine::Color lip = palette::clear;
  float lipDepth = 0.0f;
  // Light over the upper half, 0..1.
  float gloss = 0.0f;
  // A fine line inside the border, as framed panels have; transparent for none.
  engine::Color innerLine = palette::clear;
};

struct PictureSize {
  int width;
  int height;
};

// `size` is the rectangle the plate is stretched to, in the units the look is given in; the
// picture has `scale` pixels a unit, so a large plate can be drawn smaller and keep its look.
engine::Picture platePicture(std::string name, PictureSize size, const PlateLook& look,
                             float scale = 1.0f);

}  // namespace art
