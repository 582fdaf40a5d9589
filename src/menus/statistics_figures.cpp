/*
 * Holds a fixed table of figures, each pairing two strings with a function that turns one mode's
 * statistics into text. figures() hands out a view of the table, and the functions only read the
 * ModeStatistics they are given. Totals, turns and farkles show a dash until a match is finished,
 * while plain counts and chips show 0.
 */
#include "menus/statistics_figures.h"

#include <fmt/format.h>

#include <array>

namespace statistics_figures {

namespace {

constexpr double kPercent = 100.0;
constexpr const char* kNone = "\u2014";

std::string count(long long value) { return std::to_string(value); }

// Only finished matches have a grand total and turns to count.
std::string ofFinished(const ModeStatistics& m, std::string shown) {
  // The text is already built when this test runs, so a dash replaces it; a 0 that does show comes
  // from a finished match.
  return m.finished > 0 ? shown : std::string(kNone);
}

// The order here is the order in which figures() gives them.
constexpr std::array kFigures{
    Figure{"MatchesPlayed", "MATCHES PLAYED",
           [](const ModeStatistics& m) { return count(m.played); }},
    Figure{"MatchesWon", "MATCHES WON",
           [](const ModeStatistics& m) {
             // The share is of matches played, surrendered ones included: 1 win in 3 shows "1
             // (33%)", and no matches show "0 (0%)".
             return fmt::format("{} ({:.0f}%)", m.won, m.winRate() * kPercent);
           }},
    Figure{"BestGrandTotal", "BEST GRAND TOTAL",
           [](const ModeStatistics& m) { return ofFinished(m, count(m.bestTotal)); }},
    Figure{"AverageGrandTotal", "AVERAGE GRAND TOTAL",
           [](const ModeStatistics& m) {
             return ofFinished(m, fmt::format("{:.0f}", m.averageTotal));
           }},
    Figure{"BestTurn", "BEST TURN",
           [](const ModeStatistics& m) { return ofFinished(m, count(m.bestTurn)); }},
    Figure{"AverageTurn", "AVERAGE TURN",
           [](const ModeStatistics& m) {
             return ofFinished(m, fmt::format("{:.0f}", m.averageTurn));
           }},
    Figure{"FarklesPerMatch", "FARKLES PER MATCH",
           [](const ModeStatistics& m) {
             // One decimal is kept because the averages are small: 7 farkles in 3 matches show
             // 2.3.
             return ofFinished(m, fmt::format("{:.1f}", m.farklesPerMatch));
           }},
    Figure{"FreeRolls", "FREE ROLLS", [](const ModeStatistics& m) { return count(m.freeRolls); }},
    Figure{"PowersUsed", "POWERS USED",
           [](const ModeStatistics& m) { return count(m.powersUsed); }},
    Figure{"LongestWinningStreak", "LONGEST WINNING STREAK",
           [](const ModeStatistics& m) { return count(m.longestWinningStreak); }},
    Figure{"ChipsWon", "CHIPS WON", [](const ModeStatistics& m) { return count(m.chipsWon); }},
    Figure{"ChipsLost", "CHIPS LOST", [](const ModeStatistics& m) { return count(m.chipsLost); }},
};

}  // namespace

// The view stays valid for the whole run, since the table has static storage.
std::span<const Figure> figures() { return kFigures; }

}  // namespace statistics_figures
