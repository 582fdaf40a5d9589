#include "engine/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "engine/operation_name.h"
#include "engine/runtime.h"

namespace engine {

namespace {

constexpr double kEpsilon = Clock::kEpsilon;
// Takes in events at time 0 when a clip starts.
constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
// A jump of minutes over a short loop fires the events of at most this many loops.
constexpr int kMaxLoopsPerUpdate = 1000;

// Event indices in time order, so a long step fires them as they would have come.
std::vector<std::size_t> byTime(const std::vector<AnimationEvent>& events) {
  std::vector<std::size_t> order(events.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return events[a].time < events[b].time; });
  return order;
}

}  // namespace

// --- Parameters and states ----------------------------------------------------------------

void Animator::setBool(const std::string& parameter, bool value) {
  parameters_[parameter] = value;
  if (isActiveAndEnabled()) reevaluate();
}

bool Animator::getBool(const std::string& parameter) const {
  auto found = parameters_.find(parameter);
  return found != parameters_.end() && found->second;
}

std::optional<std::size_t> Animator::chooseState() const {
  std::optional<std::size_t> fallback;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string& condition = states[i].whenTrue;
    if (condition.empty()) {
      if (!fallback) fallback = i;
    } else if (getBool(condition)) {
      return i;
    }
  }
  return fallback;
}

void Animator::reevaluate() {
  std::optional<std::size_t> chosen = chooseState();
  if (chosen != current_) enter(chosen);
}

void Animator::enter(std::optional<std::size_t> state) {
  current_ = state;
  time_ = 0.0;
  finished_ = false;
  tellQuietness();
  syncedAt_ = runtime().clock().now();
  ++entries_;
  if (!current_) return;
  const AnimationClip& clip = states[*current_].clip;
  pose(clip);
  fireEvents(clip, kBeforeStart, 0.0);
}

const AnimationClip* Animator::playing() const {
  return current_ ? &states[*current_].clip : nullptr;
}

void Animator::tellQuietness() {
  const AnimationClip* clip = playing();
  setQuiet(clip == nullptr || finished_ || (clip->loops && clip->events.empty()));
}

// --- Moments ------------------------------------------------------------------------------

Animator::~Animator() {
  if (object().pendingPose_ == this) object().pendingPose_ = nullptr;
}

void Animator::onDisable() { object().settlePose(); }

void Animator::onEnable() {
  // Paused time does not count: the clip goes on from where it stopped.
  syncedAt_ = runtime().clock().now();
  reevaluate();
}

void Animator::update() {
  // A clip entered earlier in this frame starts counting with the next one.
  const Clock& clock = runtime().clock();
  double seconds = std::max(0.0, std::min(clock.delta(), clock.now() - syncedAt_));
  syncedAt_ = clock.now();
  const AnimationClip* clip = playing();
  if (clip == nullptr) return;
  if (finished_) {
    pose(*clip);  // the last pose holds against anything else that moves the object
  } else if (clip->loops) {
    advanceLooping(*clip, seconds);
  } else {
    advanceOnce(*clip, seconds);
  }
}

bool Animator::busy() const {
  const AnimationClip* clip = playing();
  return clip != nullptr && !clip->loops && !finished_;
}

std::optional<double> Animator::nextEventIn() const {
  const AnimationClip* clip = playing();
  if (clip == nullptr || finished_) return std::nullopt;
  // A loop without events never has one due: the commonest clip, asked before every frame.
  if (clip->loops && clip->events.empty()) return std::nullopt;
  std::optional<double> next;
  auto consider = [&next](double in) {
    if (!next || in < *next) next = in;
  };
  for (const AnimationEvent& event : clip->events) {
    if (event.time > time_ + kEpsilon) consider(event.time - time_);
  }
  if (!clip->loops) {
    consider(std::max(0.0, clip->length - time_));
  } else if (!next && !clip->events.empty() && clip->length > kEpsilon) {
    // Nothing left in this loop: the earliest event of the next one.
    for (const AnimationEvent& event : clip->events) consider(clip->length - time_ + event.time);
  }
  return next;
}

// --- Playing ------------------------------------------------------------------------------

void Animator::advanceOnce(const AnimationClip& clip, double seconds) {
  double from = time_;
  double end = std::max(clip.length, 0.0);
  time_ = std::min(time_ + seconds, end);
  // Finished before the end event runs, so the event may start the state again.
  finished_ = time_ + kEpsilon >= end;
  if (finished_) {
    time_ = end;
    tellQuietness();
  }
  pose(clip);
  fireEvents(clip, from, time_);
}

void Animator::advanceLooping(const AnimationClip& clip, double seconds) {
  if (clip.length <= kEpsilon) return;  // a loop of no length has no time to move through
  double to = time_ + seconds;
  for (int loop = 0; to + kEpsilon >= clip.length; ++loop) {
    if (loop == kMaxLoopsPerUpdate) {
      to = std::fmod(to, clip.length);
      break;
    }
    if (!fireEvents(clip, time_, clip.length)) return;
    to -= clip.length;
    time_ = 0.0;
    if (!fireEvents(clip, kBeforeStart, 0.0)) return;
  }
  double from = time_;
  time_ = std::max(to, 0.0);
  pose(clip);
  fireEvents(clip, from, time_);
}

void Animator::pose(const AnimationClip& clip) {
  if (!clip.pose) return;
  SceneObject& posed = object();
  if (!clip.posesOnlyItsObject || !current_) {
    clip.pose(posed, time_);
    return;
  }
  // Another animator's pose, or another clip's, came first; a pose of the same clip sets the same
  // parts of the transform, so the later one alone counts.
  if (posed.pendingPose_ != this || heldPoseState_ != *current_) posed.settlePose();
  posed.pendingPose_ = this;
  heldPoseState_ = *current_;
  heldPoseTime_ = time_;
}

void Animator::writePose() {
  SceneObject& posed = object();
  posed.pendingPose_ = nullptr;
  if (heldPoseState_ >= states.size()) return;
  const AnimationClip& clip = states[heldPoseState_].clip;
  if (clip.pose) clip.pose(posed, heldPoseTime_);
}

bool Animator::fireEventsBetween(const AnimationClip& clip, double after, double upTo) {
  auto inRange = [after, upTo](const AnimationEvent& event) {
    return event.time > after + kEpsilon && event.time <= upTo + kEpsilon;
  };
  if (std::none_of(clip.events.begin(), clip.events.end(), inRange)) return true;
  const std::size_t entry = entries_;
  // An operation may even unload the scene, and this animator with it.
  WeakRef<Component> self(this);
  for (std::size_t index : byTime(clip.events)) {
    const AnimationEvent& event = clip.events[index];
    if (!inRange(event)) continue;
    double at = event.time;
    const OperationName operation(event.operation);
    callOnObject(operation.view());
    if (!self || entries_ != entry) return false;
    if (!isActiveAndEnabled()) {
      // Paused by its own event: hold there, so the events after it fire once it resumes.
      time_ = at;
      finished_ = !clip.loops && time_ + kEpsilon >= clip.length;
      tellQuietness();
      return false;
    }
  }
  return true;
}

void Animator::callOnObject(std::string_view operation) {
  // An operation may add or remove components; those present now receive it. An object has a
  // handful of components, held here without an allocation for each event.
  constexpr std::size_t kReceiversInLine = 8;
  const auto& components = object().components();
  std::array<WeakRef<Component>, kReceiversInLine> inLine;
  std::vector<WeakRef<Component>> spilled;
  std::span<WeakRef<Component>> receivers;
  if (components.size() <= kReceiversInLine) {
    receivers = std::span(inLine).first(components.size());
  } else {
    spilled.resize(components.size());
    receivers = spilled;
  }
  for (std::size_t i = 0; i < components.size(); ++i) receivers[i] = components[i].get();
  bool handled = false;
  for (const auto& receiver : receivers) {
    Component* component = receiver.get();
    if (component != nullptr && component->callOperation(operation)) handled = true;
  }
  // Nothing ran, so the object is as it was.
  if (!handled)
    runtime().log().write(fmt::format("{} has no operation {}", object().name(), operation));
}

}  // namespace engine
