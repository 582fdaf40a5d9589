#pragma once

#include <vector>

#include "game/rules/match_rules.h"

namespace rules {

// The match's computer counter keeps counting past the penalty; 3 stands for three or more.
inline constexpr int kMostComputerStreak = kFarklesForPenalty;

// How one turn of the match's computer ends, with power dice off. It sets aside every lit die and
// throws on while its turn score is below the bank threshold or a free roll is pending, else
// banks. Its counter starts again as soon as it sets a die aside, so only a farkle on a turn's
// first throw counts on.
struct ComputerTurn {
  std::vector<double> bankChance;  // by the banked turn score in steps
  double firstThrowFarkle = 0.0;
  double laterFarkle = 0.0;

  static const ComputerTurn& instance();
};

// The computer's banked total at the end of the match, in steps, from `banked` with its counter
// `streak` and `turnsLeft` turns still to play. Totals of `cap` and above are lumped at `cap`,
// with the penalties still possible already taken off.
struct ComputerFinish {
  int lowest = 0;              // the total of chance[0]
  std::vector<double> chance;  // by total from `lowest`; the last entry holds every total above
};

void computerFinish(int banked, int streak, int turnsLeft, int cap, ComputerFinish& finish);

}  // namespace rules
