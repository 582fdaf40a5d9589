/*
 * Keeps a bounded queue of lines whose numbers stay stable, because dropped_ counts those removed
 * from the front.
 */
#include "engine/log.h"

#include <cstddef>
#include <ostream>

namespace engine {

void Log::write(std::string line) {
  if (echo_ != nullptr) *echo_ << line << '\n';
  lines_.push_back(std::move(line));
  if (lines_.size() > kKeptLines) {
    lines_.pop_front();
    ++dropped_;
  }
}

std::vector<std::string> Log::linesSince(std::size_t number) const {
  // With 5 lines dropped, number 7 starts at index 2, while number 3 starts at the oldest line
  // kept.
  const std::size_t from = number > dropped_ ? number - dropped_ : 0;
  if (from >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

void Log::clear() {
  // Cleared lines count as dropped, so numbering carries on.
  dropped_ += lines_.size();
  lines_.clear();
}

void Log::notice(std::string line, std::string shown) {
  write(std::move(line));
  shownNotice_ = std::move(shown);
}

}  // namespace engine
