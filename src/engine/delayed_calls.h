#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/liveness.h"
#include "engine/operation_name.h"

namespace engine {

class Component;
class Log;

// Named delayed calls: "call this component's operation NAME in S seconds". They are never
// cancelled; a call whose component has been destroyed is dropped. A call runs in the first frame
// whose clock has reached its time; calls due in one frame run in due order, then in the order
// they were made. Calls made while due calls run wait for the next frame.
class DelayedCalls {
 public:
  void add(Component& target, std::string_view operation, double dueAt);
  void runDue(double now, Log& log);
  // Pending calls whose target still lives.
  bool pending() const;
  std::optional<double> nextDue() const;

 private:
  struct Call {
    WeakRef<Component> target;
    OperationName operation;
    double dueAt = 0.0;
    std::uint64_t order = 0;
  };
  std::vector<Call> calls_;
  std::vector<Call> spareDue_;
  std::uint64_t made_ = 0;
};

}  // namespace engine
