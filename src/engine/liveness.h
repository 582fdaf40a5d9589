#pragma once

#include <cstdint>

namespace engine {

// Every scene object and component gets an id that is never reused in a run. A weak reference
// keeps the id beside the pointer and asks here whether the id still lives, so a reference to
// something that was destroyed reads as empty instead of dangling.
using ObjectId = std::uint64_t;

namespace liveness {
ObjectId born();
void died(ObjectId id);
bool alive(ObjectId id);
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
