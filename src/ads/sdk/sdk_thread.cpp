/*
 * Runs posted jobs one by one on a worker thread, with the queue and both flags under one mutex.
 */
#include "ads/sdk/sdk_thread.h"

#include <utility>

namespace ads::sdk {

SdkThread::SdkThread() : thread_([this] { run(); }) {}

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SdkThread::post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool SdkThread::waitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return done_.wait_for(lock, limit, [this] { return idle(); });
}

void SdkThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Tested before the queue, which is how waiting jobs are dropped on stopping.
    if (stopping_) return;
    {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // Set under the same lock as the pop, so waitIdle cannot mistake a job in progress for an
      // idle thread.
      running_ = true;
      lock.unlock();
      job();
    }  // what the job held goes here, on this thread, before anyone hears it is done
    lock.lock();
    running_ = false;
    if (idle()) done_.notify_all();
  }
}

}  // namespace ads::sdk
