#include "engine/tweens.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/move_out.h"
#include "engine/scene_object.h"

namespace engine {

namespace {

Vec3 read(const SceneObject& object, TweenProperty property) {
  switch (property) {
    case TweenProperty::Position:
      return object.position();
    case TweenProperty::LocalPosition:
      return object.localPosition();
    case TweenProperty::Scale:
      return object.localScale();
    case TweenProperty::Rotation:
      return object.rotation();
    case TweenProperty::LocalRotation:
      return object.localRotation();
  }
  return {};
}

void write(SceneObject& object, TweenProperty property, Vec3 value) {
  switch (property) {
    case TweenProperty::Position:
      object.setPosition(value);
      break;
    case TweenProperty::LocalPosition:
      object.setLocalPosition(value);
      break;
    case TweenProperty::Scale:
      object.setLocalScale(value);
      break;
    case TweenProperty::Rotation:
      object.setRotation(value);
      break;
    case TweenProperty::LocalRotation:
      object.setLocalRotation(value);
      break;
  }
}

double lengthOf(const Timing& timing, Vec3 from, Vec3 to) {
  if (timing.kind == Timing::Kind::Duration) return std::max(0.0, timing.amount);
  if (timing.amount <= 0.0) return 0.0;
  return double(length(to - from)) / timing.amount;
}

// Speed-based lengths come from float distances, true to about 1e-7 of their size; a tween this
// close to its end is over, so rounding never costs it a frame.
constexpr double kLengthTolerance = 1e-6;

}  // namespace

void Tweens::start(SceneObject& object, TweenRequest request) {
  Vec3 from = read(object, request.property);
  double tweenLength = lengthOf(request.timing, from, request.target);
  WeakRef<Component> whenDone(request.whenDone);
  running_.push_back({WeakRef<SceneObject>(&object), std::move(request), whenDone, from,
                      tweenLength, clock_->now()});
}

bool Tweens::over(const Running& tween) const {
  return elapsed(tween) + kLengthTolerance >= tween.length;
}

// The last pose is the target itself: the curve's end, computed in floats, may miss it.
void Tweens::pose(const Running& tween, SceneObject& object) const {
  Vec3 value = tween.request.target;
  if (!over(tween)) {
    auto progress = static_cast<float>(elapsed(tween) / tween.length);
    value = lerp(tween.from, tween.request.target, ease(tween.request.ease, progress));
  }
  write(object, tween.request.property, value);
}

void Tweens::advance(Log& log) {
  // Completions may start new tweens; those begin with the next frame. Most frames end none.
  bool someEnd = false;
  for (const Running& tween : running_) {
    SceneObject* object = tween.object.get();
    if (object == nullptr) {
      someEnd = true;
      continue;
    }
    pose(tween, *object);
    someEnd = someEnd || over(tween);
  }
  if (!someEnd) return;
  auto ended = [this](const Running& t) { return t.object.get() == nullptr || over(t); };
  // The list of ended tweens is kept for the next frame that ends some, so a frame allocates
  // nothing.
  std::vector<Running> finished = std::move(spareFinished_);
  finished.clear();
  moveOut(running_, finished, ended);
  for (Running& tween : finished) {
    Component* target = tween.whenDone.get();
    if (target == nullptr || tween.object.get() == nullptr) continue;
    if (!target->callOperation(tween.request.whenDoneOperation)) {
      log.write(fmt::format("{} has no operation {} to call", target->typeName(),
                            tween.request.whenDoneOperation));
    }
  }
  spareFinished_ = std::move(finished);
}

bool Tweens::pending() const {
  return std::any_of(running_.begin(), running_.end(),
                     [](const Running& t) { return t.object.get() != nullptr; });
}

std::optional<double> Tweens::nextEndIn() const {
  std::optional<double> next;
  for (const Running& t : running_) {
    if (t.object.get() == nullptr) continue;
    double left = std::max(0.0, t.length - kLengthTolerance - elapsed(t));
    if (!next || left < *next) next = left;
  }
  return next;
}

}  // namespace engine
