#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

namespace records {

// What the match is played by that the rules' code shows: the numbers of a match, what every
// throw lights and what every row scores. A replay is exact only by the rules it was recorded
// by, so a record carries their fingerprint and a replay under other rules is refused.
struct RulesProbe {
  std::function<rules::ThrowAnalysis(std::span<const rules::Face>)> analyse = rules::analyseThrow;
  std::function<rules::RowScore(std::span<const rules::Face>)> score = rules::scoreRow;
  std::vector<int> numbers = matchNumbers();
  // What the probe cannot see (the computer's choices, the match's delays, its scenes) is
  // counted by hand: raise it with every change there that moves what a recorded input does.
  int edition = kMatchEdition;

  static constexpr int kMatchEdition = 1;
  static std::vector<int> matchNumbers();
};

// A short text that changes with any of the probe's answers.
std::string rulesFingerprint(const RulesProbe& probe = {});
// This build's, worked out once.
const std::string& currentRulesFingerprint();

}  // namespace records
