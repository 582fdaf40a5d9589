/*
 * Holds tripleValue and scoreRow to tables of rows worked out by hand, each written as pips that
 * facesOf turns into zero-based faces. One table checks only a row's total, the other also what
 * each slot earns, its tag and the combo line. In the second, slot points and the combo value add
 * up to the total, except that a second triple, a straight or three pairs count in the total
 * alone: 666333 makes 900 with every slot at 0 and a combo line of 300.
 */
#include "game/rules/row_scoring.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/rules/pips.h"

namespace rules {
namespace {

using testing::facesOf;

TEST(TripleValue, OnesAreWorthAThousandOthersAHundredPerPip) {
  // Entry face + 1 belongs to the face, so a one (face 0) reads 1000 and a six (face 5) reads 600.
  // The zeros at both ends are for -1 and kFaceCount, which are no faces and must be worth
  // nothing.
  const std::vector<int> expected{0, 1000, 200, 300, 400, 500, 600, 0};
  for (Face face = -1; face <= kFaceCount; ++face) {
    EXPECT_EQ(tripleValue(face), expected[static_cast<std::size_t>(face + 1)]) << face;
  }
}

// The scoring summary a player reads in the rules, row by row.
struct PointsCase {
  // Becomes the last part of the test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  std::string name;
  std::string pips;  // in slot order, highest first as the board sorts them
  int points;
  // GoogleTest finds this by argument lookup and prints the case's name instead of the struct's
  // raw bytes.
  friend void PrintTo(const PointsCase& c, std::ostream* out) { *out << c.name; }
};

class RowPoints : public ::testing::TestWithParam<PointsCase> {};

// Only the total counts here. 53331 is 50 + 300 + 100 = 450, and the fourth three in 3333 is worth
// the triple again, 300 + 300 = 600. 553311 gives 750 for its three pairs, not the 300 its ones
// and fives would earn singly.
TEST_P(RowPoints, ScoresTheRowAsAWhole) {
  EXPECT_EQ(scoreRow(facesOf(GetParam().pips)).points, GetParam().points);
}

// clang-format off
const PointsCase kSummary[] = {
    {"EmptyRow",                      "",       0},
    {"SingleOne",                     "1",      100},
    {"SingleFive",                    "5",      50},
    {"SingleSixScoresNothing",        "6",      0},
    {"ThreeOnes",                     "111",    1000},
    {"ThreeTwos",                     "222",    200},
    {"ThreeThrees",                   "333",    300},
    {"ThreeFours",                    "444",    400},
    {"ThreeFives",                    "555",    500},
    {"ThreeSixes",                    "666",    600},
    {"FourThrees",                    "3333",   600},
    {"FiveSixes",                     "66666",  1800},
    {"SixOnes",                       "111111", 4000},
    {"SixTwos",                       "222222", 800},
    {"TwoTriples",                    "444222", 600},
    {"SetWithSingles",                "53331",  450},
    {"FourEqualAndAPairOfOnes",       "222211", 600},
    {"Straight",                      "654321", 1500},
    {"ThreePairs",                    "665522", 750},
    {"ThreePairsReplaceTheirSingles", "553311", 750},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Summary, RowPoints, ::testing::ValuesIn(kSummary),
                         [](const auto& tested) { return tested.param.name; });

// What the row shows: each die's own points and tag, and the combo line.
struct RowCase {
  std::string name;
  std::string pips;  // in slot order
  int points;
  // One entry for each pip, as the test reads it by slot. The three dice that make a set stand at
  // 0 because the combo line carries their value; a fourth die earns that value itself, so 1111
  // reads 0, 0, 0, 1000.
  std::vector<int> slotPoints;
  // A shown "0" differs from a hidden tag: a lone three shows "0", while the dice inside a set
  // show nothing. With two sets, the higher one's value is a tag on its first die, which still
  // earns 0 points.
  std::vector<std::string> tags;  // " " is a hidden tag
  int comboValue;                 // 0: no combo line
  // First slot of the set the line belongs to, the lower face when there are two: 3 for 666333. It
  // is compared even without a line, so it must then be 0.
  std::size_t comboSlot;
  friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class RowDisplay : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowDisplay, WritesSlotsTagsAndComboLine) {
  const RowCase& c = GetParam();
  const RowScore row = scoreRow(facesOf(c.pips));
  EXPECT_EQ(row.points, c.points);
  // Stops the test on a wrong size, since the loop below indexes the expected lists by the row's
  // own slots.
  ASSERT_EQ(row.slots.size(), c.pips.size());
  for (std::size_t k = 0; k < row.slots.size(); ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    EXPECT_EQ(row.slots[k].points, c.slotPoints[k]);
    EXPECT_EQ(row.slots[k].tagText(), c.tags[k]);
    EXPECT_EQ(row.slots[k].tagShown, c.tags[k] != " ");
  }
  // No set is worth 0, so the expected value also tells whether the line shows.
  EXPECT_EQ(row.comboLine.shown, c.comboValue != 0);
  EXPECT_EQ(row.comboLine.value, c.comboValue);
  EXPECT_EQ(row.comboLine.slot, c.comboSlot);
}

// clang-format off
const RowCase kRows[] = {
    {"FiveAndOne", "51", 150,
     {50, 100},              {"50", "100"},                           0, 0},
    {"LoneThree", "3", 0,
     {0},                    {"0"},                                   0, 0},
    {"ThreeFivesLoseTheirSingles", "555", 500,
     {0, 0, 0},              {" ", " ", " "},                         500, 0},
    {"FourOnes", "1111", 2000,
     {0, 0, 0, 1000},        {" ", " ", " ", "1000"},                 1000, 0},
    {"SixTwos", "222222", 800,
     {0, 0, 0, 200, 200, 200}, {" ", " ", " ", "200", "200", "200"},  200, 0},
    {"SetBetweenSingles", "52221", 350,
     {50, 0, 0, 0, 100},     {"50", " ", " ", " ", "100"},            200, 1},
    {"SetWithOnesAfterIt", "55511", 700,
     {0, 0, 0, 100, 100},    {" ", " ", " ", "100", "100"},           500, 0},
    {"TwoSetsLineOnTheLowerSet", "666333", 900,
     {0, 0, 0, 0, 0, 0},     {"600", " ", " ", " ", " ", " "},        300, 3},
    {"TwoSetsOfOnesAndFives", "555111", 1500,
     {0, 0, 0, 0, 0, 0},     {"500", " ", " ", " ", " ", " "},        1000, 3},
    // The board always sorts its rows; out of order, each set still keeps its own tag.
    {"TwoSetsOutOfOrder", "111555", 1500,
     {0, 0, 0, 0, 0, 0},     {" ", " ", " ", "500", " ", " "},        1000, 0},
    {"FourFivesAndTwoOnes", "555511", 1200,
     {0, 0, 0, 500, 100, 100}, {" ", " ", " ", "500", "100", "100"},  500, 0},
    {"FourFoursAndAPairAreNotThreePairs", "444433", 800,
     {0, 0, 0, 400, 0, 0},   {" ", " ", " ", "400", "0", "0"},        400, 0},
    {"ThreePairsHideEveryTag", "553311", 750,
     {0, 0, 0, 0, 0, 0},     {" ", " ", " ", " ", " ", " "},          0, 0},
    {"StraightHidesEveryTag", "654321", 1500,
     {0, 0, 0, 0, 0, 0},     {" ", " ", " ", " ", " ", " "},          0, 0},
    {"EmptyRowHidesTheComboLine", "", 0,
     {},                     {},                                      0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, RowDisplay, ::testing::ValuesIn(kRows),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace rules
