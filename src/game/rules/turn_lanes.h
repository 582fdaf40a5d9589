#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/rules/turn_odds.h"

namespace rules {

// Every turn that starts at one of a run of neighbouring totals, worked out in one pass. A turn's
// chances depend on where it started only through its farkle and where banking becomes allowed,
// so the turns are lanes of one pass over the running total (banked plus the turn's score), from
// the top down: a keep always scores, so each total needs only higher ones. The pass keeps its
// work space between calls.
class TurnLanes {
 public:
  // Lane i starts at total `lowest + i`, for `farkle.size()` lanes. bank[t] is the chance after
  // banking at total `lowest + t`, for every total up to the last lane's start plus the bank
  // threshold; from there on banking must be a sure win. first[i] gets the chance of lane i at
  // its first throw, before the dice fall.
  void solve(int lowest, std::span<const double> bank, std::span<const double> farkle,
             std::span<double> first);

  // Room the pass keeps, in bytes, for what it costs to hold.
  std::size_t bytes() const;

 private:
  std::vector<double> standing_;
  std::vector<double> chances_;
  std::vector<double> farkle_;
};

}  // namespace rules
