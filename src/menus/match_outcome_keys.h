#pragma once

// The named values a match record keeps of how its match ended (docs/records.md lists them):
// written when a match is recorded, read by the statistics and the history.
namespace outcome_keys {

inline constexpr const char* kEnd = "end";  // kFinished, kLeft or kRefused
inline constexpr const char* kTotal1 = "total1";
inline constexpr const char* kTotal2 = "total2";
inline constexpr const char* kRounds1 = "rounds1";  // the ten round scores, space-separated
inline constexpr const char* kRounds2 = "rounds2";
inline constexpr const char* kWon = "won";  // 1 when player 1 won
inline constexpr const char* kFarkles1 = "farkles1";
inline constexpr const char* kFarkles2 = "farkles2";
inline constexpr const char* kFreeRolls1 = "freeRolls1";
inline constexpr const char* kFreeRolls2 = "freeRolls2";
inline constexpr const char* kPowers1 = "powers1";
inline constexpr const char* kPowers2 = "powers2";
inline constexpr const char* kChips = "chips";  // player 1's chips after less before
inline constexpr const char* kPowerChips = "powerChips";
inline constexpr const char* kReason = "reason";  // why a record was refused

inline constexpr const char* kFinished = "finished";
inline constexpr const char* kLeft = "left";
inline constexpr const char* kRefused = "refused";

// The set-up values the history and the statistics read.
inline constexpr const char* kMode = "mode";
inline constexpr const char* kGoal = "goal";
inline constexpr const char* kStake = "stake";
inline constexpr const char* kName1 = "name1";
inline constexpr const char* kName2 = "name2";

}  // namespace outcome_keys
