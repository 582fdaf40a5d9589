#include "game/rules/roll_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/rules/every_throw.h"
#include "game/rules/pips.h"
#include "game/rules/row_scoring.h"

namespace rules {
namespace {

using testing::facesOf;
using testing::forEveryThrow;
using testing::pipsOf;

struct ThrowCase {
  std::string name;
  std::string pips;  // in throw order
  std::vector<std::size_t> lit;
  friend void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }
};

class AnalyseThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(AnalyseThrow, LightsTheScoringDiceInRuleOrder) {
  const ThrowCase& c = GetParam();
  const ThrowAnalysis analysis = analyseThrow(facesOf(c.pips));
  EXPECT_EQ(std::vector<std::size_t>(analysis.litDice.begin(), analysis.litDice.end()), c.lit);
  EXPECT_EQ(analysis.isFarkle, c.lit.empty());
}

// clang-format off
const ThrowCase kThrows[] = {
    {"StraightLightsAllInThrowOrder",            "425163", {0, 1, 2, 3, 4, 5}},
    {"ThreePairsLightDiceThatScoreNothingAlone", "263632", {0, 1, 2, 3, 4, 5}},
    {"FourEqualAndAPairAreNotThreePairs",        "232322", {0, 2, 4, 5}},
    {"FourFivesAndTwoOnesAreNotThreePairs",      "511555", {1, 2, 0, 3, 4, 5}},
    {"SixEqualFaces",                            "444444", {0, 1, 2, 3, 4, 5}},
    {"OrderedByFaceThenThrowOrder",              "31353",  {1, 0, 2, 4, 3}},
    {"FivesBeforeASetOfSixes",                   "6566",   {1, 0, 2, 3}},
    {"PairsOfFivesStillLight",                   "2255",   {2, 3}},
    {"SixDiceWithNothing",                       "234663", {}},
    {"PairsNeedSixDice",                         "22334",  {}},
    {"SingleOne",                                "1",      {0}},
    {"SingleFive",                               "5",      {0}},
    {"SingleTwo",                                "2",      {}},
    {"SingleThree",                              "3",      {}},
    {"SingleFour",                               "4",      {}},
    {"SingleSix",                                "6",      {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Throws, AnalyseThrow, ::testing::ValuesIn(kThrows),
                         [](const auto& tested) { return tested.param.name; });

// The computer sets aside exactly the lit dice, so they must always score together, and each of
// them must either earn points or stand in a row whose combo line shows a value; only a
// straight or three pairs leaves every die at 0, and it empties the cup for a free roll.
TEST(AnalyseThrowWithRowScoring, LitDiceSetAsideAlwaysScore) {
  forEveryThrow(0, kFaceCount - 1, [](std::span<const Face> faces) {
    const ThrowAnalysis analysis = analyseThrow(faces);
    if (analysis.isFarkle) return;
    std::vector<Face> row;
    for (std::size_t die : analysis.litDice) row.push_back(faces[die]);
    std::sort(row.begin(), row.end(), std::greater<>());
    const RowScore score = scoreRow(row);
    ASSERT_GT(score.points, 0) << pipsOf(faces);
    const FaceTally tally = tallyFaces(row);
    if (isStraight(tally) || isThreePairs(tally)) return;
    for (const SlotScore& slot : score.slots) {
      ASSERT_TRUE(slot.points > 0 || score.comboLine.value > 0) << pipsOf(faces);
    }
  });
}

}  // namespace
}  // namespace rules
