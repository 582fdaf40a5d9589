#pragma once

#include <string>

#include "engine/record_store.h"

// A recorded match as a row of the history shows it: when and in which mode it was played, the
// players with their grand totals (against the goal, alone), how it ended, and what it did to
// player 1's chips ("+20 CHIPS"; nothing when they stayed as they were).
namespace history_lines {

enum class Standing { Won, Lost, Other };

struct HistoryLine {
  std::string when;     // "2026-12-25 17:41 · VS COMPUTER"
  std::string players;  // "ANNA 3200 · GOAL 3000", "ANNA 2950 · COMPUTER 3400"
  std::string result;   // "WON", "LOST", "GAVE UP", "SETTLED", "UNFINISHED"
  Standing standing = Standing::Other;
  std::string chips;
};

HistoryLine historyLineOf(const engine::Record& record);

}  // namespace history_lines
