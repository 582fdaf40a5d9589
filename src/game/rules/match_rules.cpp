/*
 * Builds the texts players read about scoring from the constants the match is played by, so a
 * changed value shows up in them without editing any wording. The card wraps the scoring lines
 * between its heading and the banking threshold.
 */
#include "game/rules/match_rules.h"

#include <fmt/format.h>

namespace rules {

namespace {

constexpr const char* kHeading = "RULES";

// Faces count from zero, so face 0 reads as 1 pip.
int pipsOf(Face face) { return face + 1; }

std::string tripleRule(Face face) {
  const int pips = pipsOf(face);
  return fmt::format("{0} {0} {0} = {1}", pips, kTripleValues[static_cast<std::size_t>(face)]);
}

}  // namespace

// Each die past the set adds the set's value once more, so n alike are worth the set n - 2 times.
std::string extraDiceRule() {
  std::string counts;
  std::string times;
  for (int dice = kSetSize + 1; dice <= static_cast<int>(kMaxDice); ++dice) {
    // Taken before counts grows, so both lists get their slash at the same step and none leads.
    const char* separator = counts.empty() ? "" : "/";
    counts += fmt::format("{}{}", separator, dice);
    // Four dice give 4 - 3 + 1 = 2, hence x2.
    times += fmt::format("{}x{}", separator, dice - kSetSize + 1);
  }
  return fmt::format("{} ALIKE: SET {}", counts, times);
}

std::string penaltyMark() { return std::to_string(kFarklePenalty); }

std::vector<std::string> scoringLines() {
  std::vector<std::string> lines{
      fmt::format("{} = {}", pipsOf(kFaceOne), kOnePoints),
      fmt::format("{} = {}", pipsOf(kFaceFive), kFivePoints),
  };
  for (Face face = 0; face < kFaceCount; ++face) lines.push_back(tripleRule(face));
  lines.push_back(extraDiceRule());
  lines.push_back(fmt::format("{}-{} = {}", pipsOf(0), kFaceCount, kStraightPoints));
  lines.push_back(fmt::format("3 PAIRS = {}", kThreePairsPoints));
  return lines;
}

std::vector<std::string> rulesCard() {
  std::vector<std::string> lines{kHeading};
  for (std::string& line : scoringLines()) lines.push_back(std::move(line));
  lines.push_back(fmt::format("BANK FROM {}", kBankThreshold));
  return lines;
}

}  // namespace rules
