#pragma once

#include <mutex>
#include <set>
#include <streambuf>
#include <thread>

namespace ads::test_support {

// The threads things happened on. Guarded, so a fault that records from the network's thread is
// caught by the assertions, not hidden by a race in the recorder.
class ThreadSet {
 public:
  void record() {
    std::lock_guard lock(mutex_);
    threads_.insert(std::this_thread::get_id());
  }
  std::set<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::thread::id> threads_;
};

// A stream that notes the thread of every character the platform log echoes to it.
class ThreadNotingBuffer : public std::streambuf {
 public:
  explicit ThreadNotingBuffer(ThreadSet& threads) : threads_(threads) {}

 protected:
  int_type overflow(int_type c) override {
    threads_.record();
    return traits_type::not_eof(c);
  }

 private:
  ThreadSet& threads_;
};

}  // namespace ads::test_support
