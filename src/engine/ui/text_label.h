#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A run of text in one colour, as the markup splits a label.
struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A text label. Its text may carry colour markup, <color=cyan>…</color> or <color=#RRGGBB[AA]>,
// which draws the enclosed text in that colour; nested tags restore the outer colour.
class TextLabel : public Component {
 public:
  std::string_view typeName() const override { return "TextLabel"; }

  std::string text;
  Color color = colors::white;
  float fontSize = 36.0f;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // A text wider than its rectangle draws smaller, down to kSmallestFit of its size, rather
  // than spill over its neighbours: for what players type, such as names.
  bool shrinkToFit = false;
  static constexpr float kSmallestFit = 0.5f;
  // With shrinkToFit, for what is shown rather than typed: a text stops shrinking at
  // kReadableFit of its size, and what is still too wide then is cut, with an ellipsis.
  bool cutWhenUnreadable = false;
  static constexpr float kReadableFit = 0.7f;
  static constexpr const char* kEllipsis = "\u2026";
  // Off: the text is shown exactly as written, tags and all: for what players type, which
  // must never turn into colours or vanish.
  bool richText = true;

  // The size to draw at, given the width of the widest line at fontSize and the width of the
  // label's rectangle, in the same units.
  float fittedFontSize(float widestLine, float boxWidth) const;
  // The text without markup, split into runs; unknown tags stay as plain text. Without rich
  // text, the whole text in the label's colour.
  std::vector<TextRun> runs() const;
};

// Parses a colour name or #RRGGBB / #RRGGBBAA as the markup writes it.
bool parseMarkupColor(std::string_view written, Color& out);
std::vector<TextRun> parseColorMarkup(std::string_view text, Color base);

}  // namespace engine
