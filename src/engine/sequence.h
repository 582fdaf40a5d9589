#pragma once

#include <exception>
#include <utility>

#include "engine/coroutine.h"

namespace engine {

// A timed sequence: a routine that waits between its steps.
//
//   Sequence Blink() { for (;;) { co_await wait(0.3); show(); co_await wait(0.2); hide(); } }
//   startSequence(Blink());
//
// The runtime resumes it when its wait is over, on the main thread, and drops it with its owner.
class Sequence {
 public:
  struct promise_type {
    double waitSeconds = 0.0;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { destroy(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait; answers how long that wait is.
  // The handle is copied first: the step may start other sequences, which can move this one.
  double resume() {
    Handle handle = handle_;
    handle.promise().waitSeconds = 0.0;
    handle.resume();
    return handle.promise().waitSeconds;
  }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept {
    handle.promise().waitSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

inline Wait wait(double seconds) { return Wait{seconds}; }

}  // namespace engine
