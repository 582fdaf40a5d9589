#include "engine/ui/text_input.h"

#include "engine/utf8.h"

namespace engine {

namespace {

// The first `limit` characters; a character is a UTF-8 lead byte with its continuation bytes, so
// a limit never splits a letter.
std::string firstCharacters(std::string text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (utf8::isContinuationByte(text[i])) continue;
    if (characters == limit) {
      text.resize(i);
      break;
    }
    ++characters;
  }
  return text;
}

}  // namespace

void TextInput::setText(std::string text) {
  if (characterLimit > 0) text = firstCharacters(std::move(text), characterLimit);
  if (text == text_) return;
  text_ = std::move(text);
  // Handlers may type into the field again; each sees the text of this change.
  const std::string changed = text_;
  const std::vector<std::function<void(const std::string&)>> handlers = onValueChanged;
  for (const auto& handler : handlers) {
    if (handler) handler(changed);
  }
}

}  // namespace engine
