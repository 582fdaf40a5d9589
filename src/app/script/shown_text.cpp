#include "app/script/shown_text.h"

#include <fmt/format.h>

#include "engine/utf8.h"

namespace script {

namespace {

// Room for a long address or a sentence of expected text; more is a pasted blob.
constexpr std::size_t kLongestShownBytes = 200;

}  // namespace

std::string shownText(std::string_view text) {
  std::string_view kept = engine::utf8::cutAtMost(text, kLongestShownBytes);
  std::string shown;
  std::size_t controlBytesLeft = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (controlBytesLeft == 0)
      controlBytesLeft = engine::utf8::controlCharacterLength(kept.substr(i));
    if (controlBytesLeft > 0) {
      shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(kept[i]));
      --controlBytesLeft;
    } else {
      shown += kept[i];
    }
  }
  if (kept.size() < text.size()) shown += fmt::format("… (cut, {} bytes in all)", text.size());
  return shown;
}

}  // namespace script
