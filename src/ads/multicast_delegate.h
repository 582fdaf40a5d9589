#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ads {

// A static event of the game's components: handlers are added when a component is enabled and
// removed, by the handle add() gave, when it is disabled. Main thread only.
template <class Signature>
class MulticastDelegate;

template <class R, class... Args>
class MulticastDelegate<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;
  using Handle = std::uint64_t;

  Handle add(Handler handler) {
    entries_.push_back({next_, std::move(handler)});
    return next_++;
  }

  void remove(Handle handle) {
    std::erase_if(entries_, [handle](const Entry& entry) { return entry.handle == handle; });
  }

  // Every handler in the order added, from a copy: a handler may add or remove handlers, which
  // counts from the next raise. With none, nothing happens. Answers are not collected.
  void invoke(Args... args) const {
    std::vector<Entry> entries = entries_;
    for (const Entry& entry : entries) entry.handler(args...);
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Handle handle;
    Handler handler;
  };
  std::vector<Entry> entries_;
  Handle next_ = 1;
};

}  // namespace ads
