#include "app/script/shown_text.h"

#include <fmt/format.h>

#include "engine/utf8.h"

namespace script {

namespace {

// Room for a long address or a sentence of expected text; more is a pasted blob.
constexpr std::size_t kLongestShownBytes = 200;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool isControl(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte < kFirstPrintable || byte == kDelete;
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string_view kept = engine::utf8::cutAtMost(text, kLongestShownBytes);
  std::string shown;
  for (char c : kept) {
    if (isControl(c)) {
      shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
    } else {
      shown += c;
    }
  }
  if (kept.size() < text.size()) shown += fmt::format("… (cut, {} bytes in all)", text.size());
  return shown;
}

}  // namespace script
