/*
 * Hashes everything a RulesProbe answers into 16 hex digits. The edition and the match numbers go
 * in first, then the analysis and the score of each throw that the recursive walk visits. The hash
 * depends on order, so changing the sequence of the add calls or of the walk changes the
 * fingerprint even when the rules stay the same.
 */
#include "app/records/rules_fingerprint.h"

#include <fmt/format.h>

#include <cstdint>

#include "game/rules/face_tally.h"
#include "game/rules/match_rules.h"

namespace records {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

class Fingerprint {
 public:
  void add(std::string_view text) {
    // FNV-1a: the byte is mixed in before the multiplication, and the product wraps at 64 bits.
    for (const char c : text) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= kFnvPrime;
    }
  }
  // The semicolon keeps neighbours apart: 1 then 23 hashes as "1;23;" and 12 then 3 as "12;3;",
  // not both as "123".
  void add(long long number) { add(fmt::format("{};", number)); }
  std::string text() const { return fmt::format("{:016x}", hash_); }

 private:
  std::uint64_t hash_ = kFnvOffset;
};

// Every throw of one to six dice up to order, highest face first, as the board keeps a row.
void forEachThrow(std::vector<rules::Face>& faces, rules::Face highest,
                  const std::function<void(const std::vector<rules::Face>&)>& visit) {
  if (!faces.empty()) visit(faces);
  if (faces.size() == rules::kMaxDice) return;
  // Starting at the last face pushed keeps a row from rising, so {4, 2} is visited and {2, 4} is
  // not.
  for (rules::Face face = highest; face >= 0; --face) {
    faces.push_back(face);
    forEachThrow(faces, face, visit);
    faces.pop_back();
  }
}

}  // namespace

std::vector<int> RulesProbe::matchNumbers() {
  std::vector<int> numbers{rules::kOnePoints,         rules::kFivePoints,    rules::kStraightPoints,
                           rules::kThreePairsPoints,  rules::kBankThreshold, rules::kRoundCount,
                           rules::kFarklesForPenalty, rules::kFarklePenalty};
  numbers.insert(numbers.end(), rules::kTripleValues.begin(), rules::kTripleValues.end());
  return numbers;
}

std::string rulesFingerprint(const RulesProbe& probe) {
  Fingerprint print;
  print.add(probe.edition);
  for (int number : probe.numbers) print.add(number);
  std::vector<rules::Face> faces;
  forEachThrow(faces, rules::kFaceCount - 1, [&](const std::vector<rules::Face>& thrown) {
    const rules::ThrowAnalysis analysis = probe.analyse(thrown);
    print.add(analysis.isFarkle ? 1 : 0);
    for (std::size_t lit : analysis.litDice) print.add(static_cast<long long>(lit));
    const rules::RowScore row = probe.score(thrown);
    print.add(row.points);
    for (const rules::SlotScore& slot : row.slots) print.add(slot.points);
    // The -1 keeps a hidden combo line distinct from one shown with the value 0.
    print.add(row.comboLine.shown ? row.comboLine.value : -1);
  });
  return print.text();
}

const std::string& currentRulesFingerprint() {
  // Worked out on the first call; later calls return the same string.
  static const std::string fingerprint = rulesFingerprint();
  return fingerprint;
}

}  // namespace records
