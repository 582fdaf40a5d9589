#include "game/rules/match_rules.h"

#include <fmt/format.h>

namespace rules {

namespace {

constexpr const char* kHeading = "RULES";
// More equal dice than a set each add the set's value again.
constexpr const char* kExtraDiceRule = "4+ ALIKE: +SET EACH";

int pipsOf(Face face) { return face + 1; }

std::string tripleRule(Face face) {
  const int pips = pipsOf(face);
  return fmt::format("{0} {0} {0} = {1}", pips, kTripleValues[static_cast<std::size_t>(face)]);
}

}  // namespace

std::string penaltyMark() { return std::to_string(kFarklePenalty); }

std::vector<std::string> rulesCard() {
  std::vector<std::string> lines{
      kHeading,
      fmt::format("{} = {}", pipsOf(kFaceOne), kOnePoints),
      fmt::format("{} = {}", pipsOf(kFaceFive), kFivePoints),
  };
  for (Face face = 0; face < kFaceCount; ++face) lines.push_back(tripleRule(face));
  lines.push_back(kExtraDiceRule);
  lines.push_back(fmt::format("{}-{} = {}", pipsOf(0), kFaceCount, kStraightPoints));
  lines.push_back(fmt::format("3 PAIRS = {}", kThreePairsPoints));
  lines.push_back(fmt::format("BANK FROM {}", kBankThreshold));
  return lines;
}

}  // namespace rules
