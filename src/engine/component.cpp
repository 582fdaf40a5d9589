#include "engine/component.h"

#include "engine/runtime.h"
#include "engine/scene_object.h"

namespace engine {

Component::Component() : id_(liveness::born()) {}

Component::~Component() { liveness::died(id_); }

Runtime& Component::runtime() const { return object_->runtime(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!awoken_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    onEnable();
  } else {
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

const Members& Component::members() {
  if (!members_) {
    members_ = std::make_unique<Members>();
    describe(*members_);
  }
  return *members_;
}

bool Component::callOperation(std::string_view name) {
  const std::function<void()>* op = members().findOperation(name);
  if (op == nullptr) return false;
  (*op)();
  return true;
}

void Component::invoke(std::string_view operation, double delaySeconds) {
  runtime().addDelayedCall(*this, std::string(operation), delaySeconds);
}

void Component::startSequence(Sequence sequence) {
  runtime().startSequence(*this, std::move(sequence));
}

}  // namespace engine
