#include "engine/log.h"

#include <ostream>

namespace engine {

void Log::write(std::string line) {
  if (echo_ != nullptr) *echo_ << line << '\n';
  lines_.push_back(std::move(line));
}

void Log::notice(std::string line, std::string shown) {
  write(std::move(line));
  shownNotice_ = std::move(shown);
}

}  // namespace engine
