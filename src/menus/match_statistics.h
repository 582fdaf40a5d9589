#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/record_store.h"

// One point of the chart of the last matches: a finished match's total against its goal.
struct TotalAgainstGoal {
  std::string mode;
  int total = 0;
  int goal = 0;
  bool won = false;
};

// What the records of a player's matches add up to, per mode: computed from the records each
// time, so the figures can never drift from the matches played.
struct ModeStatistics {
  std::string mode;  // the mode's name, as AppController names it
  int played = 0;    // finished, left (surrendered) or settled unplayed
  int won = 0;
  int finished = 0;  // played to the game-over dialog: the totals and turns count these
  int bestTotal = 0;
  double averageTotal = 0.0;
  int bestTurn = 0;
  double averageTurn = 0.0;
  double farklesPerMatch = 0.0;
  int freeRolls = 0;
  int powersUsed = 0;
  int longestWinningStreak = 0;
  long long chipsWon = 0;
  long long chipsLost = 0;
  std::vector<TotalAgainstGoal> last;  // the mode's newest finished matches, oldest first

  double winRate() const { return played > 0 ? static_cast<double>(won) / played : 0.0; }
};

struct MatchStatistics {
  std::vector<ModeStatistics> modes;   // every mode, in the order of the game's modes
  std::vector<TotalAgainstGoal> last;  // the newest finished matches, oldest first
};

// The chart shows this many matches.
inline constexpr std::size_t kChartedMatches = 20;

// `records`: heads with their set-up and outcome, in any order (ids tell their order).
MatchStatistics statisticsOf(std::vector<engine::Record> records);

// What a match that is over did to player 1's chips: a refused match loses its stake.
long long chipsOfMatch(const engine::Record& record);

// The figures as lines for a terminal, and as one JSON document.
std::string statisticsText(const MatchStatistics& statistics);
std::string statisticsJson(const MatchStatistics& statistics);
