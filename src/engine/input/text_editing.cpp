/*
 * Ties the text focus to the platform's text entry, so the two are switched on and off together,
 * and edits the focused input. Each edit builds the whole new text and hands it to the runtime's
 * type call. Without a focused input, typing and erasing do nothing.
 */
#include "engine/input/text_editing.h"

#include <string>

#include "engine/runtime.h"
#include "engine/ui/text_input.h"
#include "engine/utf8.h"

namespace engine {

namespace {

TextInput* editedInput(const UiFocus& focus) {
  SceneObject* object = focus.editing.get();
  return object != nullptr ? object->get<TextInput>() : nullptr;
}

}  // namespace

void startEditing(UiFocus& focus, TextEntry& entry, SceneObject& input) {
  focus.editing = &input;
  entry.start();
}

// The input may be gone already.
void stopEditing(UiFocus& focus, TextEntry& entry) {
  focus.editing.reset();
  entry.stop();
}

void keepEditingValid(UiFocus& focus, TextEntry& entry) {
  TextInput* input = editedInput(focus);
  // Also holds when nothing is being edited, so the entry is told to stop again on each such call.
  if (input == nullptr || !input->isActiveAndEnabled()) stopEditing(focus, entry);
}

void typeText(const UiFocus& focus, std::string_view utf8) {
  if (TextInput* input = editedInput(focus))
    input->runtime().type(*input, input->text() + std::string(utf8));
}

void eraseCharacter(const UiFocus& focus) {
  TextInput* input = editedInput(focus);
  if (input == nullptr || input->text().empty()) return;
  std::string text = input->text();
  // Steps back over continuation bytes to the lead byte, so no partial character is left. In "aé",
  // three bytes long, cut goes from 2 to 1 and "a" remains.
  std::size_t cut = text.size() - 1;
  while (cut > 0 && utf8::isContinuationByte(text[cut])) --cut;
  text.resize(cut);
  input->runtime().type(*input, std::move(text));
}

}  // namespace engine
