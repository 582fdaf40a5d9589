#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace ads::sdk {

// The ad network's own thread. A real network SDK answers on threads of its own; the stand-in
// does the same so the game's hand-over to the main thread is exercised for real. Jobs run one
// at a time in the order they were posted.
class SdkThread {
 public:
  using Job = std::function<void()>;

  SdkThread();
  // Jobs not yet started are dropped.
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  void post(Job job);
  // Blocks until every job posted so far has run; false when that took longer than the limit,
  // which only a hung job can cause.
  [[nodiscard]] bool waitIdle(std::chrono::milliseconds limit);

 private:
  void run();
  bool idle() const { return jobs_.empty() && !running_; }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest exists
};

}  // namespace ads::sdk
