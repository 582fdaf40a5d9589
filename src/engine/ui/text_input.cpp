#include "engine/ui/text_input.h"

#include "engine/runtime.h"
#include "engine/utf8.h"

namespace engine {

void TextInput::setText(std::string text) {
  text = utf8::withoutControlCharacters(text);
  if (characterLimit > 0) text = std::string(utf8::firstCharacters(text, characterLimit));
  if (text == text_) return;
  if (InputRecorder* recorder = runtime().inputRecorder()) {
    recorder->inputArrives(InputKind::Type, &object(), text);
  }
  text_ = std::move(text);
  // Handlers may type into the field again; each sees the text of this change.
  const std::string changed = text_;
  const std::vector<std::function<void(const std::string&)>> handlers = onValueChanged;
  for (const auto& handler : handlers) {
    if (handler) handler(changed);
  }
}

}  // namespace engine
