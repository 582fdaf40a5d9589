#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A copy of an operation's name, for a call that must outlive what named it (a delayed call, an
// animation event whose operation may unload its own clip). Operation names are short, so the
// copy stays in place and a call allocates nothing; a longer one is kept on the heap.
class OperationName {
 public:
  OperationName() = default;
  explicit OperationName(std::string_view name) {
    if (name.size() <= inLine_.size()) {
      std::copy(name.begin(), name.end(), inLine_.begin());
      size_ = name.size();
    } else {
      spilled_ = name;
    }
  }

  std::string_view view() const {
    return spilled_.empty() ? std::string_view(inLine_.data(), size_) : std::string_view(spilled_);
  }

 private:
  static constexpr std::size_t kInLine = 56;
  std::array<char, kInLine> inLine_{};
  std::size_t size_ = 0;
  std::string spilled_;
};

}  // namespace engine
