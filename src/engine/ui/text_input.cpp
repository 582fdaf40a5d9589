#include "engine/ui/text_input.h"

#include "engine/utf8.h"

namespace engine {

std::string TextInput::accepted(std::string text) const {
  text = utf8::withoutControlCharacters(text);
  if (characterLimit > 0) text = std::string(utf8::firstCharacters(text, characterLimit));
  return text;
}

void TextInput::setText(std::string text) {
  text = accepted(std::move(text));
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
