#pragma once

#include <cstddef>
#include <string>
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

// The bytes of the control character that starts `text` (C0, DEL or C1), or 0 where none does.
std::size_t controlCharacterLength(std::string_view text);
std::string withoutControlCharacters(std::string_view text);

// The first `limit` characters, never splitting one.
std::string_view firstCharacters(std::string_view text, std::size_t limit);

// The longest start of `text` within `maxBytes` that ends at a character's boundary, so a cut
// never leaves half a character behind.
std::string_view cutAtMost(std::string_view text, std::size_t maxBytes);

}  // namespace engine::utf8
