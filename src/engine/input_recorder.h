#pragma once

#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// What a player can do to the game, as it reaches the engine's input step.
enum class InputKind {
  Tap = 1,    // a pointer released over a collider
  Press = 2,  // a button clicked
  Slide = 3,  // a slider moved; the value is the slider's new value
  Type = 4,   // a text input's text replaced; the value is the new text
  Back = 5,   // the device's back key, which goes down in the frame that follows
};

// Watches the input step: whoever keeps a record of play (and only it) hears of every input,
// every frame's step of the game clock and every scene load, without any component knowing.
class InputRecorder {
 public:
  virtual ~InputRecorder() = default;

  // Before the scene is built, so that the recorder sees the state it starts from.
  virtual void sceneLoading(std::string_view name) = 0;
  // Before the input acts. `target` is null for the back key.
  virtual void inputArrives(InputKind kind, const SceneObject* target, std::string value) = 0;
  // After a whole frame, with the seconds the game's clock moved in it.
  virtual void frameRan(double gameSeconds) = 0;
};

}  // namespace engine
