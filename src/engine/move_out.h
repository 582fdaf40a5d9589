#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Moves the items that `goesOut` picks, in their order, to the end of `out`; the rest close up in
// theirs. Each item moves at most once and nothing is allocated beyond `out`'s own growth, so a
// list kept for the next frame makes a frame allocate nothing.
template <class T, class GoesOut>
void moveOut(std::vector<T>& items, std::vector<T>& out, const GoesOut& goesOut) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (goesOut(items[i])) {
      out.push_back(std::move(items[i]));
    } else if (kept++ != i) {
      items[kept - 1] = std::move(items[i]);
    }
  }
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

}  // namespace engine
