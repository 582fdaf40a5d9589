#include "engine/reading_order.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/utf8.h"

namespace engine {

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr bool inAny(char32_t c, const auto& ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// The right-to-left blocks: Hebrew to Arabic Extended, their presentation forms, and the
// historic and Adlam blocks of the supplementary planes.
constexpr std::array kRightToLeft{
    Range{0x0590, 0x08FF},   Range{0xFB1D, 0xFDFF},   Range{0xFE70, 0xFEFF},
    Range{0x10800, 0x10FFF}, Range{0x1E800, 0x1EFFF},
};

// Arabic-Indic digits read left to right like any number.
constexpr std::array kDigits{Range{0x0660, 0x0669}, Range{0x06F0, 0x06F9}};

// Vowel points and other marks that sit on the letter before them.
constexpr std::array kMarks{
    Range{0x0591, 0x05BD}, Range{0x05BF, 0x05BF}, Range{0x05C1, 0x05C2}, Range{0x05C4, 0x05C5},
    Range{0x05C7, 0x05C7}, Range{0x0610, 0x061A}, Range{0x064B, 0x065F}, Range{0x0670, 0x0670},
    Range{0x06D6, 0x06DC}, Range{0x06DF, 0x06E4}, Range{0x06E7, 0x06E8}, Range{0x06EA, 0x06ED},
};

constexpr unsigned char kTwoByteLead = 0xC0;
constexpr unsigned char kThreeByteLead = 0xE0;
constexpr unsigned char kFourByteLead = 0xF0;
constexpr unsigned char kPayloadBits = 6;
constexpr unsigned char kPayloadMask = 0x3F;

// The character that starts at `at`; `at` moves past it. A malformed byte stands for itself.
char32_t decode(std::string_view text, std::size_t& at) {
  auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead >= kFourByteLead    ? 4
                       : lead >= kThreeByteLead ? 3
                       : lead >= kTwoByteLead   ? 2
                                                : 1;
  if (length == 1 || at + length > text.size()) {
    ++at;
    return lead;
  }
  constexpr std::array<unsigned char, 5> kLeadMask{0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = lead & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) {
    if (!utf8::isContinuationByte(text[at + i])) {
      ++at;
      return lead;
    }
    c = (c << kPayloadBits) | (static_cast<unsigned char>(text[at + i]) & kPayloadMask);
  }
  at += length;
  return c;
}

// A letter with the marks on it, as a run is reversed.
struct Unit {
  std::string_view text;
  bool rightToLeft = false;
  bool blank = false;
};

std::vector<Unit> unitsOf(std::string_view text) {
  std::vector<Unit> units;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t start = at;
    char32_t c = decode(text, at);
    if (inAny(c, kMarks) && !units.empty()) {
      Unit& marked = units.back();
      marked.text = std::string_view(marked.text.data(), at - (marked.text.data() - text.data()));
      continue;
    }
    units.push_back(
        {text.substr(start, at - start), inAny(c, kRightToLeft) && !inAny(c, kDigits), c == U' '});
  }
  return units;
}

// Where the right-to-left run that starts at `start` ends: blanks belong to it only between
// two of its letters.
std::size_t runEnd(const std::vector<Unit>& units, std::size_t start) {
  std::size_t end = start;
  for (std::size_t i = start; i < units.size(); ++i) {
    if (units[i].rightToLeft) {
      end = i + 1;
    } else if (!units[i].blank) {
      break;
    }
  }
  return end;
}

}  // namespace

std::string inReadingOrder(std::string_view stored) {
  std::vector<Unit> units = unitsOf(stored);
  std::string shown;
  shown.reserve(stored.size());
  for (std::size_t i = 0; i < units.size();) {
    if (!units[i].rightToLeft) {
      shown += units[i++].text;
      continue;
    }
    std::size_t end = runEnd(units, i);
    for (std::size_t j = end; j > i; --j) shown += units[j - 1].text;
    i = end;
  }
  return shown;
}

}  // namespace engine
