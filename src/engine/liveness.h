#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Every scene object and component gets an id that is never reused in a run. A weak reference
// keeps the id beside the pointer and asks here whether the id still lives, so a reference to
// something that was destroyed reads as empty instead of dangling.
using ObjectId = std::uint64_t;

namespace liveness {
ObjectId born();
void died(ObjectId id);

// Weak references ask many times a frame, so the bits of the recent ids are read here, in line;
// only an id older than them is looked up in the list the rest are kept in.
struct RecentIds {
  ObjectId first = 1;  // the id of the first bit of the first word
  const std::uint64_t* words = nullptr;
  std::size_t wordCount = 0;
};
extern RecentIds recentIds;
bool aliveAmongOlder(ObjectId id);

inline bool alive(ObjectId id) {
  constexpr std::size_t kWordBits = 64;
  if (id < recentIds.first) return aliveAmongOlder(id);
  const auto index = static_cast<std::size_t>(id - recentIds.first);
  return index / kWordBits < recentIds.wordCount &&
         ((recentIds.words[index / kWordBits] >> (index % kWordBits)) & 1U) != 0;
}
}  // namespace liveness

// A non-owning reference that reads as empty once its target is destroyed. T is a SceneObject
// or a Component (anything with id()).
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target) : target_(target), id_(target != nullptr ? target->id() : 0) {}  // NOLINT

  T* get() const { return target_ != nullptr && liveness::alive(id_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = WeakRef(); }

 private:
  T* target_ = nullptr;
  ObjectId id_ = 0;
};

}  // namespace engine
