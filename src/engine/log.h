#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// The platform log: a sink of single lines. Every line is kept so tests and scenario scripts can
// read what the game reported; a run of the real game also echoes the lines to a stream.
class Log {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  void echoTo(std::ostream* stream) { echo_ = stream; }

 private:
  std::vector<std::string> lines_;
  std::ostream* echo_ = nullptr;
};

}  // namespace engine
