#pragma once

#include <array>

#include "backend/sdl/sdl_handles.h"

namespace engine {
class Log;
}

namespace desktop {

// SDL_ttf counts its users; each holder of fonts keeps the library up while it lives.
class TtfSession {
 public:
  TtfSession() : ready_(TTF_Init() == 0) {}
  ~TtfSession() {
    if (ready_) TTF_Quit();
  }
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ready() const { return ready_; }

 private:
  bool ready_;
};

// The game's two faces, regular and bold, each opened once and set to the pixel size asked for:
// a face per size would open the file again for every step of a growing label. A missing font
// is reported once to the log; its text is then not drawn and nothing else fails.
class FontSet {
 public:
  explicit FontSet(engine::Log& log) : log_(&log) {}
  // The face at that size, until the next call; null without the font.
  TTF_Font* font(bool bold, int pixels);

 private:
  struct Face {
    FontPtr font;
    int pixels = 0;
    bool tried = false;
  };
  Face& open(bool bold);

  TtfSession session_;  // first member: the faces close before the library quits
  engine::Log* log_;
  std::array<Face, 2> faces_;  // regular, bold
};

}  // namespace desktop
