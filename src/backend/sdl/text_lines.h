#pragma once

#include <vector>

#include "backend/sdl/screen_space.h"
#include "engine/ui/text_label.h"

namespace desktop {

using TextLine = std::vector<engine::TextRun>;

// The runs of a label cut into lines at each newline; a run that spans lines is split, keeping
// its colour on both sides. Empty pieces are left out, empty lines kept.
std::vector<TextLine> splitLines(const std::vector<engine::TextRun>& runs);

// Where a line of that width starts in the rectangle, as the label aligns it.
float lineStart(engine::TextAlign align, const ScreenRect& rect, float width);

}  // namespace desktop
