#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// The platform log: a sink of single lines. Every line is kept so tests and scenario scripts can
// read what the game reported; a run of the real game also echoes the lines to a stream.
//
// A few things the player must know as well (that progress is not being saved): a notice is a
// line of the log and a short text that the screen shows for a few seconds (the runtime withdraws
// it), or until it is withdrawn or replaced before then.
class Log {
 public:
  void write(std::string line);
  void notice(std::string line, std::string shown);
  void withdrawNotice() { shownNotice_.clear(); }
  // Empty while there is nothing to show.
  const std::string& shownNotice() const { return shownNotice_; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  void echoTo(std::ostream* stream) { echo_ = stream; }

 private:
  std::vector<std::string> lines_;
  std::ostream* echo_ = nullptr;
  std::string shownNotice_;
};

}  // namespace engine
