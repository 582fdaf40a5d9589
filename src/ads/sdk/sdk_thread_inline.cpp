// The network's jobs in a build without threads; see sdk_thread.h.
#include <utility>

#include "ads/sdk/sdk_thread.h"

namespace ads::sdk {

SdkThread::SdkThread() = default;

SdkThread::~SdkThread() = default;

// A job that posts another finishes first: the new one queues behind it, as on a thread.
void SdkThread::post(Job job) {
  jobs_.push_back(std::move(job));
  if (running_) return;
  running_ = true;
  while (!jobs_.empty()) {
    Job next = std::move(jobs_.front());
    jobs_.pop_front();
    next();
  }
  running_ = false;
}

bool SdkThread::waitIdle(std::chrono::milliseconds) { return idle(); }

}  // namespace ads::sdk
