#include "game/rules/match_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/rules/row_scoring.h"

namespace {

using rules::Face;

TEST(RulesCardTest, ReadsAsThePlayerKnowsIt) {
  const std::vector<std::string> expected{
      "RULES",       "1 = 100",       "5 = 50",       "1 1 1 = 1000", "2 2 2 = 200",
      "3 3 3 = 300", "4 4 4 = 400",   "5 5 5 = 500",  "6 6 6 = 600",  "4/5/6 ALIKE: SET x2/x3/x4",
      "1-6 = 1500",  "3 PAIRS = 750", "BANK FROM 300"};
  EXPECT_EQ(rules::rulesCard(), expected);
}

// The card is made from the numbers the rows are scored with: each line it shows for a row of
// dice is what scoring that row gives.
TEST(RulesCardTest, AgreesWithTheScoringOfEachRowItNames) {
  struct Case {
    std::vector<Face> faces;
    std::size_t line;
  };
  const std::vector<Case> cases{
      {{0}, 1},
      {{4}, 2},
      {{0, 0, 0}, 3},
      {{1, 1, 1}, 4},
      {{2, 2, 2}, 5},
      {{3, 3, 3}, 6},
      {{4, 4, 4}, 7},
      {{5, 5, 5}, 8},
      {{5, 4, 3, 2, 1, 0}, 10},
      {{5, 5, 3, 3, 1, 1}, 11},
  };
  const std::vector<std::string> card = rules::rulesCard();
  for (const Case& c : cases) {
    const std::string& line = card.at(c.line);
    const std::string points = line.substr(line.find("= ") + 2);
    EXPECT_EQ(points, std::to_string(rules::scoreRow(c.faces).points)) << line;
  }
}

// The words for more equal dice than a set say, in order, how many sets four, five and six alike
// are worth; scoring such a row gives exactly that many times the set's value.
TEST(RulesCardTest, ExtraDiceRuleAgreesWithTheScoringOfFourFiveAndSixAlike) {
  const std::string rule = rules::extraDiceRule();
  std::size_t at = rule.find('x');
  for (std::size_t dice = 4; dice <= rules::kMaxDice; ++dice) {
    ASSERT_NE(at, std::string::npos) << rule;
    const int sets = std::stoi(rule.substr(at + 1));
    for (Face face = 0; face < rules::kFaceCount; ++face) {
      const std::vector<Face> row(dice, face);
      EXPECT_EQ(rules::scoreRow(row).points,
                sets * rules::kTripleValues[static_cast<std::size_t>(face)])
          << rule << " for " << dice << " of face " << face;
    }
    at = rule.find('x', at + 1);
  }
}

TEST(RulesCardTest, PenaltyMarkShowsThePenalty) { EXPECT_EQ(rules::penaltyMark(), "-500"); }

}  // namespace
