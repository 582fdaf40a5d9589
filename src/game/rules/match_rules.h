#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/rules/face_tally.h"

// The numbers a match is played by, beside the scoring rules that use them: what a die and a set
// are worth, when a turn may bank, how long a match lasts and what a run of farkles costs. The
// rules card a player reads is made from the same numbers, so the two cannot disagree.
namespace rules {

inline constexpr int kOnePoints = 100;
inline constexpr int kFivePoints = 50;
// Three equal faces, by face: ones are worth most, the rest a hundred per pip.
inline constexpr std::array<int, kFaceCount> kTripleValues{1000, 200, 300, 400, 500, 600};
inline constexpr int kStraightPoints = 1500;
inline constexpr int kThreePairsPoints = 750;

// The turn score from which a player may bank.
inline constexpr int kBankThreshold = 300;
inline constexpr int kRoundCount = 10;
// A player's third farkle in a row costs points instead of scoring 0.
inline constexpr int kFarklesForPenalty = 3;
inline constexpr int kFarklePenalty = -500;
// What one use of a power die costs, in power chips; the re-roll is free in matches of two.
inline constexpr int kPowerDiePrice = 1;

// The mark a round field shows for the penalty: "-500".
std::string penaltyMark();

// What each die and pattern scores, a line each: "1 = 100", "1 1 1 = 1000", "3 PAIRS = 750".
std::vector<std::string> scoringLines();

// The lines of the rules card: a heading, the scoring lines and when a turn may bank.
std::vector<std::string> rulesCard();

// What more equal dice than a set are worth, in words a player reads at once:
// "4/5/6 ALIKE: SET x2/x3/x4", short enough for the rules card's narrowest line.
std::string extraDiceRule();

}  // namespace rules
