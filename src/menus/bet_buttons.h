#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

// What the goal buttons and the bet buttons have in common, as the bet screens build them: they
// carry their numbers in text labels named kNumber, left to right, and the child named kMarker
// shows which of them is chosen.
namespace bet_buttons {

inline constexpr const char* kNumber = "Number";
inline constexpr const char* kMarker = "Marker";

// The decimal whole number a label shows: blanks around it and a sign allowed. A text that is no
// whole number is a fault of the scene; it reads as 0, so a broken label never stops the screen.
int wholeNumberIn(std::string_view text);

// The number the button's label in that column shows; 0 where there is none.
int numberIn(const engine::SceneObject& button, std::size_t column);

// One number into the label at `column` of a row's labels; nothing where the screen has no such
// row (null) or no such label.
void showNumber(const std::vector<engine::TextLabel*>* rowLabels, int column, int value);

// The button's marker; null for a button without one.
engine::SceneObject* marker(const engine::SceneObject& button);

// The pressed button becomes the chosen one: the marker leaves the button chosen until now and
// shows on the pressed one. False, and nothing changes, when no button was pressed.
bool choose(engine::SceneObject*& chosen, engine::SceneObject* pressed);

}  // namespace bet_buttons
