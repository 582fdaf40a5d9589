#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

// An animation event: at `time` seconds into the clip, the named operation runs on every
// component of the animator's object that has it.
struct AnimationEvent {
  double time = 0.0;
  std::string operation;
};

// A clip: how long it lasts, whether it loops, its events, and how it poses the object at a
// moment (an optional function of the object and the clip's time).
struct AnimationClip {
  std::string name;
  double length = 1.0;
  bool loops = false;
  std::vector<AnimationEvent> events;
  std::function<void(SceneObject&, double time)> pose;
};

// A state machine of clips driven by named boolean parameters. Each state plays its clip while
// its condition holds: a parameter that must be true (empty: the default state). The first state
// in order whose condition holds plays; entering a state starts its clip from the beginning.
struct AnimationState {
  std::string whenTrue;  // empty: plays when no other state's parameter is true
  AnimationClip clip;
};

class Animator : public Component {
 public:
  std::string_view typeName() const override { return "Animator"; }

  std::vector<AnimationState> states;

  void setBool(const std::string& parameter, bool value);
  bool getBool(const std::string& parameter) const;

  void update() override;
  void onEnable() override;
  bool busy() const override;
  std::optional<double> nextEventIn() const override;

  // The clip playing now, or null.
  const AnimationClip* playing() const;
  double clipTime() const { return time_; }

 private:
  const AnimationState* chooseState() const;
  void enter(const AnimationState* state);
  void fireEvents(double from, double to);

  std::map<std::string, bool, std::less<>> parameters_;
  const AnimationState* current_ = nullptr;
  double time_ = 0.0;
  bool finished_ = false;
};

}  // namespace engine
