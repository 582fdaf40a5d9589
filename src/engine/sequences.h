#pragma once

#include <optional>
#include <vector>

#include "engine/liveness.h"
#include "engine/sequence.h"

namespace engine {

class Component;

// The running timed sequences, each owned by a component. A sequence stops when its owner is
// destroyed or its owner's object leaves the active hierarchy.
class Sequences {
 public:
  void start(Component& owner, Sequence sequence, double now);
  void runDue(double now);
  void stopOwnedBy(ObjectId owner);
  bool pending() const;
  std::optional<double> nextDue() const;

 private:
  struct Running {
    WeakRef<Component> owner;
    ObjectId ownerId = 0;
    Sequence sequence;
    double wakeAt = 0.0;
    bool stopped = false;  // dropped after the current step, never in the middle of one
  };
  bool live(const Running& r) const { return !r.stopped && r.owner.get() != nullptr; }
  void dropFinished();
  std::vector<Running> running_;
};

}  // namespace engine
