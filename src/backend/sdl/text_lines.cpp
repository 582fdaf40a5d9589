/*
 * Cuts coloured runs into lines and finds the left edge of a line from its alignment and width.
 */
#include "backend/sdl/text_lines.h"

namespace desktop {

std::vector<TextLine> splitLines(const std::vector<engine::TextRun>& runs) {
  // Starting with one line means that no runs at all still give one empty line.
  std::vector<TextLine> lines(1);
  for (const engine::TextRun& run : runs) {
    std::size_t from = 0;
    while (true) {
      std::size_t newline = run.text.find('\n', from);
      std::string piece = run.text.substr(from, newline - from);
      if (!piece.empty()) lines.back().push_back({std::move(piece), run.color});
      if (newline == std::string::npos) break;
      // Opened even when nothing follows the newline: "a\n" gives two lines, the second empty.
      lines.emplace_back();
      from = newline + 1;
    }
  }
  return lines;
}

float lineStart(engine::TextAlign align, const ScreenRect& rect, float width) {
  switch (align) {
    case engine::TextAlign::Left:
      return rect.x;
    case engine::TextAlign::Right:
      return rect.x + rect.width - width;
    case engine::TextAlign::Center:
      break;
  }
  return rect.x + (rect.width - width) / 2;
}

}  // namespace desktop
