#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {

class Painter;
class TextLabel;
struct UiElement;

// A run of a label's text set where it is drawn: the measured line stretched by the label's
// scale.
struct PlacedRun {
  std::string text;
  Color color;
  ScreenRect box;
};

// A line of a label as it is drawn: its runs from the left edge x, its top y.
struct PlacedLine {
  std::vector<PlacedRun> runs;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct PlacedLabel {
  bool bold = false;
  int pixels = 0;  // the size the text is set in, before the label's scale
  std::vector<PlacedLine> lines;
};

// Lines stack from the middle of the rectangle; each run of a line follows the one before it.
// The text is set at the canvas's size and drawn scaled, so a label that grows or shrinks keeps
// its set strings. A label that shrinks to fit is placed again at the smaller size its widest
// line calls for.
PlacedLabel placeLabel(Painter& painter, const TextLabel& label, const UiElement& element);

}  // namespace engine
