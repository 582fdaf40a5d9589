#pragma once

#include <cstddef>

namespace engine {
class Runtime;
}

namespace desktop {

// The match played from the keyboard, as the same taps and presses a finger would make. Each
// does nothing where the finger could not act: an object that is inactive, a collider that is
// off, a button that cannot be pressed.

// A release on the cup: the object carrying the cup's controller.
void throwFromKeyboard(engine::Runtime& runtime);
// A release on the die at that place among the dice on the table ("Die0" … "Die5"), counted
// from the left of the screen.
void tapDieFromKeyboard(engine::Runtime& runtime, std::size_t place);
// A press of the collect button ("CollectPoint").
void bankFromKeyboard(engine::Runtime& runtime);

}  // namespace desktop
