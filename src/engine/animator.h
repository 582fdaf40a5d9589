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
  // The pose sets nothing but its object's own transform, the same parts of it at every time and
  // from the time alone, so it can wait until something reads or sets that transform: frames
  // that nobody looks at pose nothing.
  bool posesOnlyItsObject = false;
};

// A state machine of clips driven by named boolean parameters. Each state plays its clip while
// its condition holds: a parameter that must be true (empty: the default state). The first state
// in order whose condition holds plays; entering a state starts its clip from the beginning.
struct AnimationState {
  std::string whenTrue;  // empty: plays when no other state's parameter is true
  AnimationClip clip;
};

// Events whose time lies in (previous clip time, new clip time] fire in time order, an event at
// time 0 as the state is entered; a looping clip fires its events again on every loop. A
// non-looping clip stops at its end and holds its last pose. A parameter takes effect at once.
// Disabling the animator or deactivating its object pauses it.
class Animator : public Component {
 public:
  ~Animator() override;
  std::string_view typeName() const override { return "Animator"; }

  std::vector<AnimationState> states;

  void setBool(const std::string& parameter, bool value);
  bool getBool(const std::string& parameter) const;

  void update() override;
  void onEnable() override;
  // A pose held back is written as the animator stops.
  void onDisable() override;
  // A non-looping clip that has not reached its end; a looping clip never keeps anyone waiting.
  bool busy() const override;
  // The next event, or the end of a non-looping clip.
  std::optional<double> nextEventIn() const override;

  // The clip of the current state (a finished clip holds its last pose), or null.
  const AnimationClip* playing() const;
  double clipTime() const { return time_; }

 private:
  friend class SceneObject;

  std::optional<std::size_t> chooseState() const;
  void reevaluate();
  void enter(std::optional<std::size_t> state);
  // No state, a finished clip or a loop without events has nothing to tell of until the state
  // changes; the clip's events are read as its state is entered.
  void tellQuietness();
  void advanceOnce(const AnimationClip& clip, double seconds);
  void advanceLooping(const AnimationClip& clip, double seconds);
  void pose(const AnimationClip& clip);
  // Writes the pose held back for the object, as it stood when it was made.
  void writePose();
  // False when an event changed the state or paused the animator, which ends this advance. Most
  // clips have no events, and most frames of the others fall between them.
  bool fireEvents(const AnimationClip& clip, double after, double upTo) {
    return clip.events.empty() || fireEventsBetween(clip, after, upTo);
  }
  bool fireEventsBetween(const AnimationClip& clip, double after, double upTo);
  void callOnObject(std::string_view operation);

  std::map<std::string, bool, std::less<>> parameters_;
  std::optional<std::size_t> current_;  // an index into states
  double time_ = 0.0;
  bool finished_ = false;
  double syncedAt_ = 0.0;    // the clock's time the clip time was last brought up to
  std::size_t entries_ = 0;  // counts state entries, so an event can tell it started another
  std::size_t heldPoseState_ = 0;
  double heldPoseTime_ = 0.0;
};

}  // namespace engine
