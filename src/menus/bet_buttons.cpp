/*
 * Reads and writes the numbers on the bet screens' buttons and moves the marker of the chosen one.
 * Missing labels, rows or markers are passed over, so an incomplete scene gives 0 or no change.
 */
#include "menus/bet_buttons.h"

#include <charconv>
#include <string>

namespace bet_buttons {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

int wholeNumberIn(std::string_view text) {
  // The plus in "+-5" is kept so that from_chars refuses the text; without it the rest would read
  // as -5.
  std::string_view number = trimmed(text);
  // from_chars takes a minus but no plus.
  if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
  int value = 0;
  const char* end = number.data() + number.size();
  auto [stop, error] = std::from_chars(number.data(), end, value);
  // Refuses empty text, a number too large for int, and leftovers such as the "a" in "12a".
  if (error != std::errc() || stop != end) return 0;
  return value;
}

int numberIn(const engine::SceneObject& button, std::size_t column) {
  std::size_t seen = 0;
  for (const auto& child : button.children()) {
    // Only children named kNumber advance the count, so other children don't shift the columns.
    if (child->name() != kNumber || seen++ != column) continue;
    const auto* label = child->get<engine::TextLabel>();
    return label != nullptr ? wholeNumberIn(label->text) : 0;
  }
  return 0;
}

engine::SceneObject* marker(const engine::SceneObject& button) { return button.findChild(kMarker); }

void showNumber(const std::vector<engine::TextLabel*>* rowLabels, int column, int value) {
  if (rowLabels == nullptr || column < 0) return;
  auto index = static_cast<std::size_t>(column);
  if (index >= rowLabels->size() || (*rowLabels)[index] == nullptr) return;
  (*rowLabels)[index]->text = std::to_string(value);
}

bool choose(engine::SceneObject*& chosen, engine::SceneObject* pressed) {
  if (pressed == nullptr) return false;
  // Hiding comes before showing, so pressing the chosen button again leaves its marker on.
  if (chosen != nullptr) {
    if (engine::SceneObject* shown = marker(*chosen)) shown->setActive(false);
  }
  chosen = pressed;
  if (engine::SceneObject* shown = marker(*chosen)) shown->setActive(true);
  return true;
}

}  // namespace bet_buttons
