#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/rules/face_tally.h"

namespace rules {

// A list of at most six values kept in place, one per die of a throw or a row: the rules run on
// every throw and every tap, and a simulation runs them millions of times, so they allocate
// nothing. Values past the sixth are not kept.
template <class T>
class UpToSix {
 public:
  UpToSix() = default;
  // The first size of the values, for a caller that puts every value straight in its place;
  // the values past them stay out of the list.
  template <std::size_t N>
  UpToSix(const std::array<T, N>& values, std::size_t size) : size_(std::min(size, kMaxDice)) {
    static_assert(N >= kMaxDice);
    std::copy_n(values.begin(), kMaxDice, items_.begin());
  }

  void push_back(const T& value) {
    if (size_ < items_.size()) items_[size_++] = value;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t index) { return items_[index]; }
  const T& operator[](std::size_t index) const { return items_[index]; }
  T& front() { return items_.front(); }
  const T& front() const { return items_.front(); }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }

 private:
  std::array<T, kMaxDice> items_{};
  std::size_t size_ = 0;
};

// Positions of dice in a throw or a row.
using DicePositions = UpToSix<std::size_t>;

}  // namespace rules
