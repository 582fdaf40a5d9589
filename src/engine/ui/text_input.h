#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

// A one-line text field. Replacing its text runs the change handlers with the new text. Control
// characters (line breaks, tabs, escapes) have no place in one line and are dropped.
class TextInput : public Component {
 public:
  std::string_view typeName() const override { return "TextInput"; }

  std::string placeholder;
  std::size_t characterLimit = 0;  // 0: no limit
  std::vector<std::function<void(const std::string&)>> onValueChanged;

  const std::string& text() const { return text_; }
  void setText(std::string text);  // runs the handlers when the text changes

 private:
  std::string text_;
};

}  // namespace engine
