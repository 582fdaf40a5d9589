#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace ads::sdk {

// The network's bridge back to the game: any thread hands it a step, and the main thread runs
// the steps once per frame. It is the only way the network's callbacks reach game code.
class MainThreadDispatcher {
 public:
  using Step = std::function<void()>;

  void enqueue(Step step);
  // Main thread only: runs the steps enqueued before the call, in order. Steps they enqueue wait
  // for the next frame, so a frame's work cannot grow without end.
  void drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Step> steps_;
};

}  // namespace ads::sdk
