#pragma once

#include "engine/input/text_editing.h"

namespace web {

// Typing in the page: a hidden text field takes the keyboard's focus while a text input is being
// typed into, which on a phone brings up the on-screen keyboard. What is typed into it reaches
// the game as text (page.js), and the field stays empty.
class PageTextEntry final : public engine::TextEntry {
 public:
  void start() override;
  void stop() override;
};

}  // namespace web
