#pragma once

#include <cstddef>

namespace engine::scene_memory {

// A scene is built all at once and, but for the few objects kept across loads, dies all at once.
// So what a load builds (its objects, their components and the lists that hold them) is carved
// from pieces of memory of the load's own, one block after the other, instead of a search of the
// general heap for each of thousands of blocks; each piece goes back to the heap as soon as the
// last block carved from it is released. Outside a load, and for a block too large for a piece,
// the block comes from the heap as it would otherwise. Scenes are built on one thread.
//
// Under AddressSanitizer every block comes from the heap, so that a use of a destroyed object
// is still caught.

void* allocate(std::size_t bytes);
void release(void* block) noexcept;

// While one lives, allocate() carves from the load's pieces.
class Building {
 public:
  Building();
  ~Building();
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;
};

// Pieces not yet given back, for the tests.
std::size_t piecesHeld();

// For the lists of an object's children and components.
template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit for allocators

  T* allocate(std::size_t n) { return static_cast<T*>(scene_memory::allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t) noexcept { scene_memory::release(block); }
};

template <class T, class U>
bool operator==(const Allocator<T>&, const Allocator<U>&) {
  return true;
}

}  // namespace engine::scene_memory
