/*
 * Takes a component through its life: awake once, then onEnable and onDisable in turn as it enters
 * or leaves the hierarchy or is switched. live_ records which of the two was sent last, so
 * repeated requests send nothing twice. Named operations are described on first use and kept.
 */
#include "engine/component.h"

#include <functional>

#include "engine/runtime.h"
#include "engine/scene_object.h"

namespace engine {

Component::Component() : id_(liveness::born()) {}

// The runtime keeps plain pointers to live components; none may outlast its component.
Component::~Component() {
  if (object_ != nullptr) runtime().componentDied();
  liveness::died(id_);
}

Runtime& Component::runtime() const { return object_->runtime(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before awake only the flag changes; enterHierarchy acts on it later.
  if (!awoken_) return;
  if (enabled) {
    sendEnable();
  } else {
    sendDisable();
  }
}

void Component::enterHierarchy() {
  if (!awoken_) {
    // Set before awake() runs, so a setEnabled call made there takes effect at once.
    awoken_ = true;
    runtime().componentWoke(*this);
    awake();
  }
  sendEnable();
}

void Component::leaveHierarchy() {
  sendDisable();
  runtime().stopSequencesOf(*this);
}

// An earlier moment may already have switched the object off again.
void Component::sendEnable() {
  if (live_ || !enabled_ || !object_->activeInHierarchy()) return;
  // Set before the callback, so an onEnable that disables its own component still gets its
  // onDisable.
  live_ = true;
  onEnable();
}

void Component::sendDisable() {
  if (!live_) return;
  live_ = false;
  onDisable();
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

std::shared_ptr<Members> Component::described(Members::Wanted wanted) {
  auto described = std::make_shared<Members>(wanted);
  describe(*described);
  return described;
}

const Members& Component::members() {
  // A description made for callOperation may hold operations alone, so it is replaced by a full
  // one here.
  if (!members_ || !members_->holdsFields()) members_ = described(Members::Wanted::Everything);
  return *members_;
}

bool Component::callOperation(std::string_view name) {
  if (!members_) members_ = described(Members::Wanted::OperationsOnly);
  // The operation may destroy this component or replace members_; the local share keeps the
  // running function alive, and no member is touched after it returns.
  const std::shared_ptr<Members> kept = members_;
  const std::function<void()>* op = kept->findOperation(name);
  if (op == nullptr) return false;
  (*op)();
  return true;
}

void Component::invoke(std::string_view operation, double delaySeconds) {
  runtime().addDelayedCall(*this, operation, delaySeconds);
}

void Component::startSequence(Sequence sequence) {
  runtime().startSequence(*this, std::move(sequence));
}

}  // namespace engine
