#include "engine/delayed_calls.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/move_out.h"

namespace engine {

void DelayedCalls::add(Component& target, std::string_view operation, double dueAt) {
  calls_.push_back({WeakRef<Component>(&target), OperationName(operation), dueAt, made_++});
}

void DelayedCalls::runDue(double now, Log& log) {
  // Calls whose target died go with the due ones, so a far-off call of an unloaded scene does not
  // linger.
  auto goes = [now](const Call& c) {
    return c.dueAt <= now + Clock::kEpsilon || c.target.get() == nullptr;
  };
  // Most frames have no call due.
  if (std::none_of(calls_.begin(), calls_.end(), goes)) return;
  // The list of due calls is kept for the next frame that has some, so a frame allocates
  // nothing.
  std::vector<Call> due = std::move(spareDue_);
  due.clear();
  moveOut(calls_, due, goes);
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
  });
  for (Call& call : due) {
    Component* target = call.target.get();
    if (target == nullptr) continue;
    if (!target->callOperation(call.operation.view())) {
      log.write(
          fmt::format("{} has no operation {} to call", target->typeName(), call.operation.view()));
    }
  }
  spareDue_ = std::move(due);
}

bool DelayedCalls::pending() const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [](const Call& c) { return c.target.get() != nullptr; });
}

std::optional<double> DelayedCalls::nextDue() const {
  std::optional<double> next;
  for (const Call& c : calls_) {
    if (c.target.get() != nullptr && (!next || c.dueAt < *next)) next = c.dueAt;
  }
  return next;
}

}  // namespace engine
