/*
 * Collects steps under a mutex and swaps the list out before running it, so a step may itself
 * enqueue without a deadlock.
 */
#include "ads/sdk/main_thread_dispatcher.h"

#include <utility>

namespace ads::sdk {

void MainThreadDispatcher::enqueue(Step step) {
  std::lock_guard lock(mutex_);
  steps_.push_back(std::move(step));
}

void MainThreadDispatcher::drain() {
  std::vector<Step> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(steps_);
  }
  for (Step& step : due) step();
}

std::size_t MainThreadDispatcher::pending() const {
  std::lock_guard lock(mutex_);
  return steps_.size();
}

}  // namespace ads::sdk
