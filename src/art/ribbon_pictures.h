#pragma once

#include <string>

#include "art/raster.h"
#include "engine/assets.h"
#include "engine/math.h"

// The ribbon banners of the game-over dialogs and the match's pop-ups. They carry no words; a
// label laid over a ribbon's middle says what happened.
namespace art {

// How a ribbon ends its band: with stars for a win, chevrons pointing down for a loss, or
// bare, for a plain ribbon a scene tints.
enum class RibbonMark { Stars, Chevrons, None };

struct RibbonLook {
  engine::Color band;
  engine::Color trim;
  RibbonMark mark = RibbonMark::None;
};

// Every ribbon has the same shape and shading: it is drawn in greys and tinted, then given its
// own trim and marks.
engine::Picture ribbonPicture(std::string name, const RibbonLook& look);

}  // namespace art
