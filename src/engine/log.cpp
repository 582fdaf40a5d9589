#include "engine/log.h"

#include <ostream>

namespace engine {

void Log::write(std::string line) {
  if (echo_ != nullptr) *echo_ << line << '\n';
  lines_.push_back(std::move(line));
}

}  // namespace engine
