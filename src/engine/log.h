#pragma once

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// The platform log: a sink of single lines. The latest lines are kept so tests and scenario
// scripts can read what the game reported, up to kKeptLines: a run of hours must not fill the
// memory. Lines are numbered from the first ever written, so a reader can note where it stopped
// and read on from there. A run of the real game also echoes the lines to a stream.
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
  static constexpr std::size_t kKeptLines = 10000;

  // The lines kept, oldest first; the first is line number firstKept().
  const std::deque<std::string>& lines() const { return lines_; }
  std::size_t firstKept() const { return dropped_; }
  // How many lines were ever written: the number the next line will have.
  std::size_t written() const { return dropped_ + lines_.size(); }
  // The kept lines from line number `number` on.
  std::vector<std::string> linesSince(std::size_t number) const;
  void clear();
  void echoTo(std::ostream* stream) { echo_ = stream; }

 private:
  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
  std::ostream* echo_ = nullptr;
  std::string shownNotice_;
};

}  // namespace engine
