#include "engine/sequences.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/component.h"

namespace engine {

void Sequences::start(Component& owner, Sequence sequence, double now) {
  double wait = sequence.resume();
  if (sequence.done()) return;
  running_.push_back({WeakRef<Component>(&owner), owner.id(), std::move(sequence), now + wait});
}

void Sequences::runDue(double now) {
  // Resuming may start new sequences, which join the list for the next frame.
  std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& r = running_[i];
    if (!live(r) || r.sequence.done() || r.wakeAt > now + Clock::kEpsilon) continue;
    // r may move while the step runs (the step can start sequences); index again after it.
    double wait = r.sequence.resume();
    running_[i].wakeAt = now + wait;
  }
  dropFinished();
}

void Sequences::stopOwnedBy(ObjectId owner) {
  for (Running& r : running_) {
    if (r.ownerId == owner) r.stopped = true;
  }
}

void Sequences::dropFinished() {
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [this](const Running& r) { return !live(r) || r.sequence.done(); }),
                 running_.end());
}

bool Sequences::pending() const {
  return std::any_of(running_.begin(), running_.end(),
                     [this](const Running& r) { return live(r); });
}

std::optional<double> Sequences::nextDue() const {
  std::optional<double> next;
  for (const Running& r : running_) {
    if (live(r) && (!next || r.wakeAt < *next)) next = r.wakeAt;
  }
  return next;
}

}  // namespace engine
