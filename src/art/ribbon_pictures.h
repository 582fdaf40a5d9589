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

// Every ribbon has the same shape and shading, so one is drawn in greys and each banner is a
// tinted copy with its own trim and marks.
class RibbonMaker {
 public:
  RibbonMaker();
  engine::Picture make(std::string name, const RibbonLook& look) const;

 private:
  Canvas neutral_;
};

}  // namespace art
