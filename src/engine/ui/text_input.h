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
  // The text as the field would keep it.
  std::string accepted(std::string text) const;
  // Runs the handlers when the text changes. A player's typing comes through Runtime::type.
  void setText(std::string text);

 private:
  std::string text_;
};

}  // namespace engine
