#pragma once

#include <SDL.h>

#include <optional>

#include "backend/sdl/sdl_text_entry.h"
#include "engine/input/ui_focus.h"
#include "engine/input/ui_input.h"

namespace engine {
class Runtime;
}

namespace desktop {

// The desktop's input: SDL's mouse, touch, keyboard and text events turned into the engine's
// pointer gestures, keys and typed text. Touches come as finger events; SDL's mouse copies of
// them are ignored, and only the first finger down points.
class DesktopInput {
 public:
  explicit DesktopInput(engine::Runtime& runtime) : runtime_(runtime), input_(runtime, entry_) {}

  void handle(const SDL_Event& event);
  // Window coordinates are points; on a high-density display the drawing has more pixels.
  // Until the window's size is known a point is a pixel.
  void setWindowSize(int width, int height);
  // After each frame: what the input holds may have gone or moved.
  void afterFrame() { input_.afterFrame(); }

  const engine::UiFocus& focus() const { return input_.focus(); }

 private:
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void handleKey(const SDL_KeyboardEvent& key);
  engine::ScreenPoint fromWindow(int x, int y) const;

  engine::Runtime& runtime_;
  SdlTextEntry entry_;
  engine::UiInput input_;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace desktop
