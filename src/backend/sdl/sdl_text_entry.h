#pragma once

#include <SDL.h>

#include "engine/input/text_editing.h"

namespace desktop {

// SDL's text input, which also brings up the on-screen keyboard where there are no keys. SDL
// turns it on by itself when it starts.
class SdlTextEntry : public engine::TextEntry {
 public:
  void start() override { SDL_StartTextInput(); }
  void stop() override {
    if (SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
  }
};

}  // namespace desktop
