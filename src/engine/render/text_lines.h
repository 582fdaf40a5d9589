#pragma once

#include <vector>

#include "engine/render/screen_space.h"
#include "engine/ui/text_label.h"

namespace engine {

using TextLine = std::vector<TextRun>;

// The runs of a label cut into lines at each newline; a run that spans lines is split, keeping
// its colour on both sides. Empty pieces are left out, empty lines kept.
std::vector<TextLine> splitLines(const std::vector<TextRun>& runs);

// Where a line of that width starts in the rectangle, as the label aligns it.
float lineStart(TextAlign align, const ScreenRect& rect, float width);

}  // namespace engine
