/*
 * Edits the text of whichever input the shared focus refers to, and switches SDL's text input on
 * and off along with that focus. Typing and erasing look the input up again on each call, so they
 * do nothing once it is gone.
 */
#include "backend/sdl/text_editing.h"

#include <SDL.h>

#include <string>

#include "engine/ui/text_input.h"
#include "engine/utf8.h"

namespace desktop {

namespace {

engine::TextInput* editedInput(const engine::UiFocus& focus) {
  engine::SceneObject* object = focus.editing.get();
  return object != nullptr ? object->get<engine::TextInput>() : nullptr;
}

}  // namespace

void startEditing(engine::UiFocus& focus, engine::SceneObject& input) {
  focus.editing = &input;
  SDL_StartTextInput();
}

// The input may be gone already, and SDL turns text input on by itself when it starts.
void stopEditing(engine::UiFocus& focus) {
  focus.editing.reset();
  if (SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
}

// With nothing being edited this still reaches stopEditing, which turns off the text input SDL
// started with.
void keepEditingValid(engine::UiFocus& focus) {
  engine::TextInput* input = editedInput(focus);
  if (input == nullptr || !input->isActiveAndEnabled()) stopEditing(focus);
}

void typeText(const engine::UiFocus& focus, std::string_view utf8) {
  if (engine::TextInput* input = editedInput(focus))
    input->setText(input->text() + std::string(utf8));
}

void eraseCharacter(const engine::UiFocus& focus) {
  engine::TextInput* input = editedInput(focus);
  if (input == nullptr || input->text().empty()) return;
  std::string text = input->text();
  // Backs up to the character's lead byte: "aé" is 3 bytes, so cut goes from 2 to 1 and "a"
  // remains.
  std::size_t cut = text.size() - 1;
  while (cut > 0 && engine::utf8::isContinuationByte(text[cut])) --cut;
  text.resize(cut);
  input->setText(std::move(text));
}

}  // namespace desktop
