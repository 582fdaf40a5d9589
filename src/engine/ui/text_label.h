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

  // The text without markup, split into runs; unknown tags stay as plain text.
  std::vector<TextRun> runs() const;
};

// Parses a colour name or #RRGGBB / #RRGGBBAA as the markup writes it.
bool parseMarkupColor(std::string_view written, Color& out);
std::vector<TextRun> parseColorMarkup(std::string_view text, Color base);

}  // namespace engine
