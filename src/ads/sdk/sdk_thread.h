#pragma once

#include <chrono>
#include <deque>
#include <functional>

#if !FARKLE_NO_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace ads::sdk {

// The ad network's own thread. A real network SDK answers on threads of its own; the stand-in
// does the same so the game's hand-over to the main thread is exercised for real. Jobs run one
// at a time in the order they were posted.
//
// A build without threads (the browser's, FARKLE_NO_THREADS) runs each job on the posting thread
// before post returns, after the jobs posted before it: the order is the same, and the game
// hears of the results only through the main-thread dispatcher either way.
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
  bool idle() const { return jobs_.empty() && !running_; }

  std::deque<Job> jobs_;
  bool running_ = false;
#if !FARKLE_NO_THREADS
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest exists
#endif
};

}  // namespace ads::sdk
