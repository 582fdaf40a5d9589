#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace ads::sdk {

// An advert's event, as a network SDK offers it: handlers are added on the main thread and run
// on the network's own thread, so the list is guarded. Handlers stay for the advert's life.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }

  // Called from a copy, so a handler may subscribe another without deadlock.
  void raise(const Args&... args) const {
    std::vector<Handler> handlers;
    {
      std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (const Handler& handler : handlers) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace ads::sdk
