// The rules run on every throw and tap and millions of times in a simulation, so they are written
// for speed; here they are held against the rules written the plain way, for every throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "game/rules/every_throw.h"
#include "game/rules/match_rules.h"
#include "game/rules/pips.h"
#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

namespace rules {
namespace {

using testing::forEveryThrow;
using testing::pipsOf;

// A value that is no face counts as a die and scores nothing; one is enough to try it, as the
// rules read every such value alike.
constexpr Face kNoFace = -1;

struct PlainCounts {
  std::array<int, kFaceCount> ofFace{};
  std::size_t dice = 0;
  bool straight = false;
  bool threePairs = false;
};

PlainCounts countPlainly(std::span<const Face> faces) {
  PlainCounts counts;
  counts.dice = faces.size();
  for (Face face : faces) {
    if (face >= 0 && face < kFaceCount) ++counts.ofFace[static_cast<std::size_t>(face)];
  }
  const auto faceCounts = [&](int count) {
    return std::count(counts.ofFace.begin(), counts.ofFace.end(), count);
  };
  counts.straight = counts.dice == kMaxDice && faceCounts(1) == kFaceCount;
  counts.threePairs = counts.dice == kMaxDice && faceCounts(2) == 3;
  return counts;
}

ThrowAnalysis analysePlainly(std::span<const Face> faces) {
  const PlainCounts counts = countPlainly(faces);
  ThrowAnalysis analysis;
  if (counts.straight || counts.threePairs) {
    for (std::size_t die = 0; die < faces.size(); ++die) analysis.litDice.push_back(die);
  } else {
    for (Face face = 0; face < kFaceCount; ++face) {
      const int count = counts.ofFace[static_cast<std::size_t>(face)];
      if (face != kFaceOne && face != kFaceFive && count < kSetSize) continue;
      for (std::size_t die = 0; die < faces.size(); ++die) {
        if (faces[die] == face) analysis.litDice.push_back(die);
      }
    }
  }
  analysis.isFarkle = analysis.litDice.empty();
  return analysis;
}

int plainSingle(Face face) {
  if (face == kFaceOne) return kOnePoints;
  if (face == kFaceFive) return kFivePoints;
  return 0;
}

// The lowest face with a set scores as the set, with the combo line on its first die and every
// die past its third worth the set again; a second set shows its value on its first die.
RowScore scorePlainly(std::span<const Face> faces) {
  const PlainCounts counts = countPlainly(faces);
  RowScore row;
  for (Face face : faces) row.slots.push_back({plainSingle(face), true, plainSingle(face)});
  if (counts.straight || counts.threePairs) {
    for (SlotScore& slot : row.slots) slot = {};
    row.points = counts.straight ? kStraightPoints : kThreePairsPoints;
    return row;
  }
  int setsFound = 0;
  for (Face face = 0; face < kFaceCount; ++face) {
    if (counts.ofFace[static_cast<std::size_t>(face)] < kSetSize) continue;
    const int value = tripleValue(face);
    ++setsFound;
    row.points += value;
    int seen = 0;
    for (std::size_t die = 0; die < faces.size(); ++die) {
      if (faces[die] != face) continue;
      SlotScore& slot = row.slots[die];
      if (setsFound == 1 && seen == 0) row.comboLine = {true, value, die};
      if (setsFound == 2 && seen == 0) {
        slot = {0, true, value};
      } else if (seen < kSetSize) {
        slot = {};
      } else {
        slot = {value, true, value};
      }
      ++seen;
    }
  }
  for (const SlotScore& slot : row.slots) row.points += slot.points;
  return row;
}

// Compared field by field but asserted once a throw: the test looks at hundreds of thousands.
bool sameAnalysis(const ThrowAnalysis& a, const ThrowAnalysis& b) {
  return a.isFarkle == b.isFarkle &&
         std::equal(a.litDice.begin(), a.litDice.end(), b.litDice.begin(), b.litDice.end());
}

bool sameSlot(const SlotScore& a, const SlotScore& b) {
  return a.points == b.points && a.tagShown == b.tagShown && a.tagValue == b.tagValue;
}

bool sameRow(const RowScore& a, const RowScore& b) {
  return a.points == b.points &&
         std::equal(a.slots.begin(), a.slots.end(), b.slots.begin(), b.slots.end(), sameSlot) &&
         a.comboLine.shown == b.comboLine.shown && a.comboLine.value == b.comboLine.value &&
         a.comboLine.slot == b.comboLine.slot;
}

// Rows in any order, not only the board's highest first: a row's tags and combo line follow its
// order.
TEST(RulesAgainstThePlainRules, EveryThrowAndRowOfOneToSixDice) {
  forEveryThrow(kNoFace, kFaceCount - 1, [](std::span<const Face> faces) {
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(sameAnalysis(analyseThrow(faces), analysePlainly(faces))) << pipsOf(faces);
    ASSERT_TRUE(sameRow(scoreRow(faces), scorePlainly(faces))) << pipsOf(faces);
  });
}

}  // namespace
}  // namespace rules
