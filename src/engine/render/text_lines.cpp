/*
 * Cuts a label's coloured runs into lines and finds the x at which an aligned line starts.
 */
#include "engine/render/text_lines.h"

namespace engine {

std::vector<TextLine> splitLines(const std::vector<TextRun>& runs) {
  // Starting with one line means that a label without runs still yields one empty line.
  std::vector<TextLine> lines(1);
  for (const TextRun& run : runs) {
    std::size_t from = 0;
    while (true) {
      std::size_t newline = run.text.find('\n', from);
      // In the last piece newline is npos, and substr stops at the end of the text.
      std::string piece = run.text.substr(from, newline - from);
      if (!piece.empty()) lines.back().push_back({std::move(piece), run.color});
      if (newline == std::string::npos) break;
      lines.emplace_back();
      from = newline + 1;
    }
  }
  return lines;
}

float lineStart(TextAlign align, const ScreenRect& rect, float width) {
  switch (align) {
    case TextAlign::Left:
      return rect.x;
    case TextAlign::Right:
      return rect.x + rect.width - width;
    case TextAlign::Center:
      break;
  }
  return rect.x + (rect.width - width) / 2;
}

}  // namespace engine
