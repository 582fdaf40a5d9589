#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// A character is a lead byte with its continuation bytes; counting lead bytes counts characters.
inline bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

inline std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if (!isContinuationByte(c)) ++count;
  }
  return count;
}

// The longest start of `text` within `maxBytes` that ends at a character's boundary, so a cut
// never leaves half a character behind.
inline std::string_view cutAtMost(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  while (end > 0 && isContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace engine::utf8
