/*
 * Sums match records into figures for each mode and a short list of recent totals against their
 * goals, then prints them as text or JSON. statisticsOf sorts the records, feeds each closed one
 * to its mode's Running, and asks that for its averages at the end. chipsOfMatch gives the chip
 * change of a single record and serves the history rows too.
 */
#include "menus/match_statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include "engine/setting_writes.h"
#include "game/state/app_controller.h"
#include "menus/match_outcome_keys.h"

namespace {

using namespace outcome_keys;

constexpr double kPercent = 100.0;

// Reads scores parted by spaces: "350 0 -500" gives 350, 0 and -500. It stops at the first piece
// that is not a number or does not fit an int, and keeps what came before; empty text gives an
// empty list.
std::vector<int> roundsOf(const std::string& text) {
  std::vector<int> rounds;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    int score = 0;
    auto [next, error] = std::from_chars(at, end, score);
    if (error != std::errc()) break;
    rounds.push_back(score);
    // from_chars does not skip spaces itself, so they are stepped over before the next number.
    at = next;
    while (at < end && *at == ' ') ++at;
  }
  return rounds;
}

TotalAgainstGoal chartPoint(const engine::Record& record) {
  return {engine::textSetting(record.setup, kMode), engine::intSetting(record.outcome, kTotal1),
          engine::intSetting(record.setup, kGoal), engine::intSetting(record.outcome, kWon) == 1};
}

// Drops from the front, so points must be added oldest first. It runs after each addition, so the
// list never stays longer than kChartedMatches.
void keepNewest(std::vector<TotalAgainstGoal>& points) {
  if (points.size() <= kChartedMatches) return;
  points.erase(points.begin(), points.end() - static_cast<std::ptrdiff_t>(kChartedMatches));
}

// Sums kept while the records are read, turned into the figures at the end.
struct Running {
  ModeStatistics figures;
  long long totals = 0;
  long long turns = 0;
  long long turnPoints = 0;
  long long farkles = 0;
  // Wins in a row up to the latest record added, not the longest run.
  int streak = 0;

  // Records must come in the order they were played, since both the streak and the chart depend on
  // it. Each closed match counts as played and for wins, streak and chips; only a finished one
  // goes on to totals, turns, farkles, free rolls and powers.
  void add(const engine::Record& record) {
    const std::string end = engine::textSetting(record.outcome, kEnd);
    ++figures.played;
    const bool won = engine::intSetting(record.outcome, kWon) == 1;
    if (won) ++figures.won;
    // Wins, a loss, then one win leave the streak at 1, while the longest run keeps its earlier
    // value.
    streak = won ? streak + 1 : 0;
    figures.longestWinningStreak = std::max(figures.longestWinningStreak, streak);
    // Gains and losses are summed apart, both as positive amounts: +20 and -50 give 20 won and 50
    // lost, not -30.
    const long long chips = chipsOfMatch(record);
    (chips > 0 ? figures.chipsWon : figures.chipsLost) += chips > 0 ? chips : -chips;
    if (end != kFinished) return;
    const int total = engine::intSetting(record.outcome, kTotal1);
    // The first total is taken as it is, because the starting 0 would beat a negative one: a lone
    // total of -500 stays the best. This must come before finished is raised.
    figures.bestTotal = figures.finished == 0 ? total : std::max(figures.bestTotal, total);
    ++figures.finished;
    totals += total;
    for (int score : roundsOf(engine::textSetting(record.outcome, kRounds1))) {
      // The same rule for turns, with the count raised only after the comparison.
      figures.bestTurn = turns == 0 ? score : std::max(figures.bestTurn, score);
      ++turns;
      turnPoints += score;
    }
    figures.last.push_back(chartPoint(record));
    keepNewest(figures.last);
    farkles += engine::intSetting(record.outcome, kFarkles1);
    figures.freeRolls += engine::intSetting(record.outcome, kFreeRolls1);
    figures.powersUsed += engine::intSetting(record.outcome, kPowers1);
  }

  // Works on a copy, so the running sums stay as they are. Averages over nothing come out as 0.0
  // instead of dividing by zero.
  ModeStatistics result() const {
    ModeStatistics done = figures;
    const auto share = [](long long sum, long long count) {
      return count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
    };
    done.averageTotal = share(totals, figures.finished);
    done.averageTurn = share(turnPoints, turns);
    done.farklesPerMatch = share(farkles, figures.finished);
    return done;
  }
};

}  // namespace

MatchStatistics statisticsOf(std::vector<engine::Record> records) {
  // Ids stand for playing order here: a lower id is an earlier match. The list was taken by value,
  // so the caller's order is not touched.
  std::sort(records.begin(), records.end(),
            [](const engine::Record& a, const engine::Record& b) { return a.id < b.id; });
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, Running, std::less<>> byMode;
  MatchStatistics statistics;
  for (const engine::Record& record : records) {
    // An open match has no result yet, so it counts nowhere, not even as played.
    if (record.status == engine::RecordStatus::Open) continue;
    const std::string mode = engine::textSetting(record.setup, kMode);
    byMode[mode].add(record);
    if (engine::textSetting(record.outcome, kEnd) == kFinished) {
      statistics.last.push_back(chartPoint(record));
      keepNewest(statistics.last);
    }
  }
  // Modes are listed in the enum's order, and one without closed matches still gets an entry, with
  // its figures at their defaults.
  for (const char* mode : enumNames(AppController::GamePlayMode{})) {
    auto found = byMode.find(std::string_view(mode));
    ModeStatistics figures = found != byMode.end() ? found->second.result() : ModeStatistics{};
    // Set here because Running never fills in the mode.
    figures.mode = mode;
    statistics.modes.push_back(figures);
  }
  return statistics;
}

long long chipsOfMatch(const engine::Record& record) {
  if (engine::textSetting(record.outcome, kEnd) == kRefused) {
    // A refused match costs the stake from the set-up, whatever chips its outcome holds: a stake
    // of 20 gives -20. It is widened before the sign changes, so no int value can overflow.
    return -static_cast<long long>(engine::intSetting(record.setup, kStake));
  }
  return engine::intSetting(record.outcome, kChips);
}

std::string statisticsText(const MatchStatistics& statistics) {
  std::string text;
  for (const ModeStatistics& m : statistics.modes) {
    text += fmt::format(
        "{}: {} played, {} won ({:.0f}%); grand total best {}, average {:.0f}; turn best {}, "
        "average {:.0f}; {:.1f} farkles a match; {} free rolls; {} powers used; longest winning "
        "streak {}; chips won {}, lost {}\n",
        m.mode, m.played, m.won, m.winRate() * kPercent, m.bestTotal, m.averageTotal, m.bestTurn,
        m.averageTurn, m.farklesPerMatch, m.freeRolls, m.powersUsed, m.longestWinningStreak,
        m.chipsWon, m.chipsLost);
  }
  return text;
}

// Doubled braces are fmt's way of writing a literal one. The separator is empty while the text is,
// so commas stand only between entries. The win rate stays a fraction here, unlike in
// statisticsText.
std::string statisticsJson(const MatchStatistics& statistics) {
  std::string modes;
  for (const ModeStatistics& m : statistics.modes) {
    modes += fmt::format(
        "{}{{\"mode\": \"{}\", \"played\": {}, \"won\": {}, \"winRate\": {:.4f}, \"finished\": "
        "{}, \"bestTotal\": {}, \"averageTotal\": {:.2f}, \"bestTurn\": {}, \"averageTurn\": "
        "{:.2f}, \"farklesPerMatch\": {:.2f}, \"freeRolls\": {}, \"powersUsed\": {}, "
        "\"longestWinningStreak\": {}, \"chipsWon\": {}, \"chipsLost\": {}}}",
        modes.empty() ? "" : ", ", m.mode, m.played, m.won, m.winRate(), m.finished, m.bestTotal,
        m.averageTotal, m.bestTurn, m.averageTurn, m.farklesPerMatch, m.freeRolls, m.powersUsed,
        m.longestWinningStreak, m.chipsWon, m.chipsLost);
  }
  std::string last;
  for (const TotalAgainstGoal& point : statistics.last) {
    last += fmt::format("{}{{\"mode\": \"{}\", \"total\": {}, \"goal\": {}}}",
                        last.empty() ? "" : ", ", point.mode, point.total, point.goal);
  }
  return fmt::format("{{\"modes\": [{}], \"last\": [{}]}}\n", modes, last);
}
