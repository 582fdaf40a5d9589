/*
 * Turns a label's text into coloured runs and works out the size it is drawn at. The markup parser
 * walks the text once with a stack of colours: an opening tag that parses pushes one, a closing
 * tag pops one, and the plain text between tags goes to a builder that joins neighbours of one
 * colour. Whatever does not parse as a tag is passed over as ordinary text, so malformed markup
 * shows as written.
 */
#include "engine/ui/text_label.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr float kChannelMax = 255.0f;
constexpr int kHexBase = 16;

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr Color rgb(int r, int g, int b) {
  return {float(r) / kChannelMax, float(g) / kChannelMax, float(b) / kChannelMax, 1.0f};
}

// The rich-text colour names with their usual values, in one place; yellow is the warm yellow
// (1, 0.92, 0.016) that colour constants of game engines name so, rather than #FFFF00.
constexpr std::array kNamedColors{
    NamedColor{"aqua", rgb(0, 255, 255)},
    NamedColor{"black", rgb(0, 0, 0)},
    NamedColor{"blue", rgb(0, 0, 255)},
    NamedColor{"brown", rgb(165, 42, 42)},
    NamedColor{"cyan", rgb(0, 255, 255)},
    NamedColor{"darkblue", rgb(0, 0, 160)},
    NamedColor{"fuchsia", rgb(255, 0, 255)},
    NamedColor{"gray", rgb(128, 128, 128)},
    NamedColor{"green", rgb(0, 128, 0)},
    NamedColor{"grey", rgb(128, 128, 128)},
    NamedColor{"lightblue", rgb(173, 216, 230)},
    NamedColor{"lime", rgb(0, 255, 0)},
    NamedColor{"magenta", rgb(255, 0, 255)},
    NamedColor{"maroon", rgb(128, 0, 0)},
    NamedColor{"navy", rgb(0, 0, 128)},
    NamedColor{"olive", rgb(128, 128, 0)},
    NamedColor{"orange", rgb(255, 165, 0)},
    NamedColor{"purple", rgb(128, 0, 128)},
    NamedColor{"red", rgb(255, 0, 0)},
    NamedColor{"silver", rgb(192, 192, 192)},
    NamedColor{"teal", rgb(0, 128, 128)},
    NamedColor{"white", rgb(255, 255, 255)},
    NamedColor{"yellow", Color{1.0f, 0.92f, 0.016f, 1.0f}},
};

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 0xA;
  if (c >= 'A' && c <= 'F') return c - 'A' + 0xA;
  return std::nullopt;
}

// Two hex digits as a channel of 0..1.
std::optional<float> hexChannel(std::string_view pair) {
  // The caller passes exactly two characters, so both reads are in range; "80" gives 8 * 16 + 0 =
  // 128, or about 0.502.
  auto high = hexDigit(pair[0]);
  auto low = hexDigit(pair[1]);
  if (!high || !low) return std::nullopt;
  return float(*high * kHexBase + *low) / kChannelMax;
}

bool parseHexColor(std::string_view digits, Color& out) {
  constexpr std::size_t kRgb = 6;
  constexpr std::size_t kRgba = 8;
  if (digits.size() != kRgb && digits.size() != kRgba) return false;
  // Alpha starts at 1, so six digits, which fill only the first three channels, give an opaque
  // colour.
  std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i * 2 < digits.size(); ++i) {
    auto channel = hexChannel(digits.substr(i * 2, 2));
    if (!channel) return false;
    channels[i] = *channel;
  }
  // Written only once every pair has parsed, so a bad digit leaves the caller's colour untouched.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Collects the plain text into runs, joining text of one colour.
class RunBuilder {
 public:
  void add(std::string_view text, Color color) {
    if (text.empty()) return;
    if (runs_.empty() || !(runs_.back().color == color)) runs_.push_back({std::string(), color});
    runs_.back().text += text;
  }
  std::vector<TextRun> take() { return std::move(runs_); }

 private:
  std::vector<TextRun> runs_;
};

struct OpenTag {
  std::size_t length = 0;
  Color color;
};

// A well-formed opening tag at the start of `text`, if there is one.
std::optional<OpenTag> openTagAt(std::string_view text) {
  if (!text.starts_with(kOpenTag)) return std::nullopt;
  std::size_t end = text.find('>', kOpenTag.size());
  if (end == std::string_view::npos) return std::nullopt;
  OpenTag tag;
  if (!parseMarkupColor(text.substr(kOpenTag.size(), end - kOpenTag.size()), tag.color)) {
    return std::nullopt;
  }
  // Counts from the '<' through the '>', so the parser can step over the whole tag: 11 for
  // <color=red>.
  tag.length = end + 1;
  return tag;
}

}  // namespace

bool parseMarkupColor(std::string_view written, Color& out) {
  if (written.starts_with('#')) return parseHexColor(written.substr(1), out);
  // Names match exactly, so "Red" or a name in quotes is not found.
  for (const NamedColor& named : kNamedColors) {
    if (named.name == written) {
      out = named.color;
      return true;
    }
  }
  return false;
}

std::vector<TextRun> parseColorMarkup(std::string_view text, Color base) {
  std::vector<Color> colors{base};  // the outer colours, innermost last
  RunBuilder runs;
  std::size_t plainStart = 0;
  std::size_t i = 0;
  // Takes the text from plainStart up to i in the innermost colour, so it must run before a tag
  // changes the stack or moves i.
  auto endPlain = [&] { runs.add(text.substr(plainStart, i - plainStart), colors.back()); };
  while (i < text.size()) {
    std::string_view rest = text.substr(i);
    // The base colour is never popped; a closing tag with nothing open stays in the text.
    if (colors.size() > 1 && rest.starts_with(kCloseTag)) {
      endPlain();
      colors.pop_back();
      i += kCloseTag.size();
      plainStart = i;
    } else if (auto tag = openTagAt(rest)) {
      endPlain();
      colors.push_back(tag->color);
      i += tag->length;
      plainStart = i;
    } else {
      ++i;
    }
  }
  // The text after the last tag is still pending; a tag left open colours it to the end.
  endPlain();
  return runs.take();
}

std::vector<TextRun> TextLabel::runs() const {
  if (richText) return parseColorMarkup(text, color);
  if (text.empty()) return {};
  return {TextRun{text, color}};
}

float TextLabel::fittedFontSize(float widestLine, float boxWidth) const {
  if (!shrinkToFit || widestLine <= boxWidth || widestLine <= 0) return fontSize;
  return fontSize *
         std::max(cutWhenUnreadable ? kReadableFit : kSmallestFit, boxWidth / widestLine);
}

}  // namespace engine
