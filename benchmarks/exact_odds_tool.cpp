// A developer's tool: player 1 against the match's computer worked out exactly, from the start of
// a match, to measure how far the adviser is from it (docs/odds.md). Too slow for a test or a
// match: about 160 s of one core at goal 4000.
//
//   farkle_exact_odds --goal 4000 [--threads 6]

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <vector>

#include "game/rules/computer_turn.h"
#include "game/rules/exact_match_odds.h"
#include "game/rules/exact_odds_table.h"
#include "game/rules/odds_advice.h"

namespace {

// The machine is shared: a few threads by default.
constexpr int kDefaultThreads = 6;

// Returns a function that runs job once for each index from 0 to count - 1 and comes back only
// when all are done. Threads draw indices from a shared counter instead of taking fixed shares, so
// one slow item doesn't leave the others idle.
rules::ExactMatchOdds::ParallelFor threadsOf(int threads) {
  return [threads](int count, const std::function<void(int)>& job) {
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < threads; ++worker) {
      // The workers borrow next, count and job by reference, which holds because every one is
      // joined before this call returns.
      workers.emplace_back([&] {
        // The atomic increment gives each index to one worker. With count 3 and two threads, 0 and
        // 1 go first, whichever thread is free takes 2, and then both draw numbers past the end
        // and stop.
        for (int item = next++; item < count; item = next++) job(item);
      });
    }
    for (std::thread& worker : workers) worker.join();
  };
}

// Player 1 about to throw all the dice. The computer's score is in points, not in steps, and
// fields not set here keep their defaults.
rules::OddsPosition firstTurn(int goal, rules::FirstMover first, int computer, int streak) {
  rules::OddsPosition position;
  position.mode = rules::OddsMode::VsComputer;
  position.goal = goal;
  position.throwing = static_cast<int>(rules::kMaxDice);
  position.first = first;
  position.computer = computer;
  position.computerStreak = streak;
  return position;
}

// The adviser's chance from the start of the match: moving second, over the computer's first turn.
double adviserAtStart(rules::Adviser& adviser, int goal, rules::FirstMover first) {
  rules::Advice advice;
  auto chanceAt = [&](int computer, int streak) {
    adviser.advise(firstTurn(goal, first, computer, streak), advice);
    return advice.best;
  };
  if (first == rules::FirstMover::Human) return chanceAt(0, 0);
  const rules::ComputerTurn& turn = rules::ComputerTurn::instance();
  // A farkle on the first throw or on a later one leaves the computer in the same place, no points
  // and a streak of one, so the two probabilities share one query.
  double chance = (turn.firstThrowFarkle + turn.laterFarkle) * chanceAt(0, 1);
  // The index counts point steps: entry 10 is the chance of banking 10 * kPointStep points.
  // Banking resets the streak to 0.
  for (std::size_t steps = rules::kBankSteps; steps < turn.bankChance.size(); ++steps) {
    // A total that can't be banked would add nothing, so its adviser query is spared.
    if (turn.bankChance[steps] == 0.0) continue;
    chance += turn.bankChance[steps] * chanceAt(static_cast<int>(steps) * rules::kPointStep, 0);
  }
  return chance;
}

// The packed table, with how far its chances are from the exact ones.
void writeTable(const rules::ExactMatchOdds& exact, int goal, rules::FirstMover first,
                const std::string& folder) {
  const int steps = goal / rules::kPointStep;
  const std::vector<std::uint8_t> bytes = rules::ExactOddsTable::encode(exact, steps, first);
  // Reads the packed bytes back, so the error measured below includes whatever the packing loses.
  const std::optional<rules::ExactOddsTable> table = rules::ExactOddsTable::decode(bytes);
  double worst = 0.0;
  for (int turnsLeft = 1; turnsLeft <= rules::kRoundCount; ++turnsLeft) {
    for (int streak = 0; streak <= rules::kMostStreak; ++streak) {
      for (int computer = rules::kLowestTableComputer; computer <= steps + 110; ++computer) {
        for (int banked = rules::kLowestBanked; banked <= steps + 50; ++banked) {
          const double shipped = table->atTurnStart(turnsLeft, streak, banked, 1, computer);
          worst = std::max(
              worst, std::abs(shipped - exact.atTurnStart(turnsLeft, streak, banked, 1, computer)));
        }
      }
    }
  }
  // Goal 4000 with player 1 moving first gives exact_4000_player1.bin in the folder.
  const std::string path = fmt::format("{}/exact_{}_{}.bin", folder, goal,
                                       first == rules::FirstMover::Human ? "player1" : "computer");
  // The temporary stream closes at the end of this statement, before the summary is printed. It
  // creates the file but not the folder.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  fmt::print("{}: {} bytes, {} held, off by at most {:.5f}\n", path, bytes.size(), table->bytes(),
             worst);
}

}  // namespace

// Solves the match once for each order of play and prints one line of comparison for each, writing
// the packed tables too when a folder is given.
int main(int argc, char** argv) {
  CLI::App app{"Works out player 1 against the computer exactly and compares the adviser"};
  int goal = 4000;
  int threads = kDefaultThreads;
  app.add_option("--goal", goal, "the match's goal in points")
      ->check(CLI::Range(rules::kPointStep, rules::kLargestGoal));
  app.add_option("--threads", threads, "threads to share the work")->check(CLI::Range(1, 64));
  std::string tableFolder;
  app.add_option("--tables", tableFolder, "write the packed tables of both orders to this folder");
  CLI11_PARSE(app, argc, argv);

  // Takes the goal in points, while ExactMatchOdds below takes it in steps. One adviser serves
  // both orders.
  rules::Adviser adviser(goal);
  for (const rules::FirstMover first : {rules::FirstMover::Human, rules::FirstMover::Computer}) {
    const auto began = std::chrono::steady_clock::now();
    const rules::ExactMatchOdds exact({.goal = goal / rules::kPointStep, .first = first},
                                      threadsOf(threads));
    // Read straight after the constructor, so the adviser's queries and the table writing stay out
    // of the time.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    const double advised = adviserAtStart(adviser, goal, first);
    if (!tableFolder.empty()) writeTable(exact, goal, first, tableFolder);
    // A positive difference means the adviser is too hopeful: 0.4520 against an exact 0.4500
    // prints +0.0020.
    fmt::print(
        "goal {} {} first: exact {:.4f} adviser {:.4f} difference {:+.4f} ({} states, "
        "{:.1f} s on {} threads)\n",
        goal, first == rules::FirstMover::Human ? "player 1" : "computer", exact.atStart(), advised,
        advised - exact.atStart(), exact.states(), took.count(), threads);
  }
  return 0;
}
