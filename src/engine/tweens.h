#pragma once

#include <optional>
#include <string>
#include <vector>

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
  float amount = 0.0f;

  static Timing speed(float unitsPerSecond) { return {Kind::Speed, unitsPerSecond}; }
  static Timing duration(float seconds) { return {Kind::Duration, seconds}; }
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
// property had when it started. A tween whose object dies is dropped without its completion.
class Tweens {
 public:
  void start(SceneObject& object, TweenRequest request);
  void advance(double seconds, Log& log);
  bool pending() const;
  std::optional<double> nextEndIn() const;

 private:
  struct Running {
    WeakRef<SceneObject> object;
    TweenRequest request;
    WeakRef<Component> whenDone;
    Vec3 from{};
    double length = 0.0;
    double elapsed = 0.0;
  };
  std::vector<Running> running_;
};

}  // namespace engine
