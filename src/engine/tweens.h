#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/easing.h"
#include "engine/liveness.h"
#include "engine/math.h"

namespace engine {

class Component;
class Log;
class SceneObject;

// How long a tween takes: a speed (units, or degrees, per second: the length follows from the
// distance) or a fixed duration.
struct Timing {
  enum class Kind { Speed, Duration };
  Kind kind = Kind::Duration;
  double amount = 0.0;

  static Timing speed(double unitsPerSecond) { return {Kind::Speed, unitsPerSecond}; }
  static Timing duration(double seconds) { return {Kind::Duration, seconds}; }
};

enum class TweenProperty { Position, LocalPosition, Scale, Rotation, LocalRotation };

struct TweenRequest {
  TweenProperty property = TweenProperty::LocalPosition;
  Vec3 target{};
  Timing timing = Timing::duration(0.0f);
  Ease ease = Ease::Linear;
  // Called by name on this component when the tween ends; none when empty.
  Component* whenDone = nullptr;
  std::string whenDoneOperation;
};

// The running tweens. Several tweens may run on one object at once; each runs from the value the
// property had when it started. A tween counts its time on the clock from the moment it starts,
// so one started in the middle of a frame moves first in the next frame, and it ends exactly on
// its target. A tween whose object dies is dropped without its completion.
class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(&clock) {}

  void start(SceneObject& object, TweenRequest request);
  void advance(Log& log);
  bool pending() const;
  std::optional<double> nextEndIn() const;

 private:
  struct Running {
    WeakRef<SceneObject> object;
    TweenRequest request;
    WeakRef<Component> whenDone;
    Vec3 from{};
    double length = 0.0;
    double startedAt = 0.0;
  };
  double elapsed(const Running& tween) const { return clock_->now() - tween.startedAt; }
  bool over(const Running& tween) const;
  void pose(const Running& tween, SceneObject& object) const;

  const Clock* clock_;
  std::vector<Running> running_;
  std::vector<Running> spareFinished_;
};

}  // namespace engine
