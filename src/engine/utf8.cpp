/*
 * Strips control characters from UTF-8 text and shortens it by characters or by bytes, working on
 * the bytes without decoding them.
 */
#include "engine/utf8.h"

namespace engine::utf8 {

namespace {
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
// C1 controls, U+0080 to U+009F, are written 0xC2 0x80 to 0xC2 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;
}  // namespace

std::size_t controlCharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  auto first = static_cast<unsigned char>(text[0]);
  if (first < kFirstPrintable || first == kDelete) return 1;
  // A lone 0xC2 at the end of the text does not count as a control character and is kept.
  if (first == kC1Lead && text.size() > 1) {
    auto second = static_cast<unsigned char>(text[1]);
    if (second >= kC1First && second <= kC1Last) return 2;
  }
  return 0;
}

std::string withoutControlCharacters(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t control = controlCharacterLength(text.substr(i));
    if (control == 0) kept += text[i];
    i += control == 0 ? 1 : control;
  }
  return kept;
}

std::string_view firstCharacters(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuationByte(text[i])) continue;
    // Checked at the next lead byte, so the last character kept has all its continuation bytes.
    if (characters == limit) return text.substr(0, i);
    ++characters;
  }
  return text;
}

std::string_view cutAtMost(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[end] is the first byte cut off; while it continues a character the cut moves back, so a
  // two-byte character with maxBytes 1 leaves nothing.
  std::size_t end = maxBytes;
  while (end > 0 && isContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace engine::utf8
