/*
 * Works out player 1's winning chances backwards from the end of the match. The constructor starts
 * from the finished match, then for each further turn left weighs in the computer's turn, where
 * one follows, and hands the result to player 1's turn. All levels share one layout with player
 * 1's total innermost, so a job of either pass fills one run of totals and reads only the level it
 * was given. An opening turn of the computer is weighed in by atStart.
 */
#include "game/rules/exact_match_odds.h"

#include <algorithm>

#include "game/rules/computer_turn.h"
#include "game/rules/turn_lanes.h"

namespace rules {

namespace {

constexpr int kStreaks = kMostStreak + 1;
constexpr int kComputerStreaks = kMostComputerStreak + 1;

// What one turn's pass needs, kept per thread so that turns can run side by side.
struct PassRoom {
  TurnLanes lanes;
  std::vector<double> bank, farkle, first;
};

// The buffers keep their old contents between jobs on one thread, which saves allocations, so a
// job has to write an entry before anything reads it.
PassRoom& passRoom() {
  thread_local PassRoom room;
  return room;
}

}  // namespace

// The computer at or above the goal by more than every penalty it can still take stays there, so
// higher totals are all alike.
ExactMatchOdds::ExactMatchOdds(const Options& options, const ParallelFor& parallel)
    : options_(options),
      lowest_(options.lowestBanked),
      highest_(options.goal + sureWin(kRoundCount, kMostStreak)),
      highestComputer_(options.goal + kPenaltySteps * options.rounds) {
  levels_.push_back(terminal());
  for (int turnsLeft = 1; turnsLeft <= options_.rounds; ++turnsLeft) {
    // Moving second, player 1's last turn ends the match.
    const bool computerFollows = options_.first == FirstMover::Human || turnsLeft > 1;
    const Level after = computerFollows ? computerTurns(levels_.back(), parallel) : terminal();
    levels_.push_back(playerTurns(turnsLeft, after, parallel));
  }
}

std::size_t ExactMatchOdds::index(int streak, int computerStreak, int computer, int banked) const {
  const auto totals = static_cast<std::size_t>(highest_ - lowest_ + 1);
  const auto computerTotals =
      static_cast<std::size_t>(highestComputer_ - options_.lowestComputer + 1);
  return ((static_cast<std::size_t>(streak * kComputerStreaks + computerStreak) * computerTotals +
           static_cast<std::size_t>(computer - options_.lowestComputer)) *
              totals +
          static_cast<std::size_t>(banked - lowest_));
}

double ExactMatchOdds::at(const Level& level, int streak, int computerStreak, int computer,
                          int banked) const {
  // Callers may pass totals that a bank or a penalty has moved out of range: they are answered as
  // a win or read as the nearest total held. The counters are not clamped.
  if (banked > highest_) return 1.0;
  computer = std::clamp(computer, options_.lowestComputer, highestComputer_);
  return level[index(streak, computerStreak, computer, std::max(banked, lowest_))];
}

// Player 1 wins with more points than the computer or with the goal reached.
ExactMatchOdds::Level ExactMatchOdds::terminal() const {
  Level level(index(kMostStreak, kMostComputerStreak, highestComputer_, highest_) + 1);
  for (int streak = 0; streak < kStreaks; ++streak) {
    for (int computerStreak = 0; computerStreak < kComputerStreaks; ++computerStreak) {
      for (int computer = options_.lowestComputer; computer <= highestComputer_; ++computer) {
        for (int banked = lowest_; banked <= highest_; ++banked) {
          // A tie below the goal is no win: with a goal of 80, 50 against 50 gives 0, while 80
          // against 90 gives 1.
          level[index(streak, computerStreak, computer, banked)] =
              banked >= options_.goal || banked > computer ? 1.0 : 0.0;
        }
      }
    }
  }
  return level;
}

// One computer turn before `next`: a bank clears its counter, a farkle on the first throw counts
// on (a penalty from the third), a later farkle leaves the counter at one.
ExactMatchOdds::Level ExactMatchOdds::computerTurns(const Level& next,
                                                    const ParallelFor& parallel) const {
  const ComputerTurn& turn = ComputerTurn::instance();
  const int computerTotals = highestComputer_ - options_.lowestComputer + 1;
  const auto totals = static_cast<std::size_t>(highest_ - lowest_ + 1);
  Level level(next.size());
  // A job number packs both counters and the computer's total in the order of index(). With 10
  // computer totals and 4 computer counters, job 57 is total 7 above the lowest, computer counter
  // 57 / 10 % 4 = 1 and player counter 57 / 10 / 4 = 1. Jobs write to separate runs, so they need
  // no lock.
  parallel(kStreaks * kComputerStreaks * computerTotals, [&](int job) {
    const int computer = options_.lowestComputer + job % computerTotals;
    const int computerStreak = job / computerTotals % kComputerStreaks;
    const int streak = job / computerTotals / kComputerStreaks;
    double* out = level.data() + index(streak, computerStreak, computer, lowest_);
    // The computer's turn changes neither player 1's counter nor total, so the run read and the
    // run written line up entry by entry.
    auto add = [&](double chance, int nextStreak, int nextTotal) {
      nextTotal = std::clamp(nextTotal, options_.lowestComputer, highestComputer_);
      const double* from = next.data() + index(streak, nextStreak, nextTotal, lowest_);
      for (std::size_t at = 0; at < totals; ++at) out[at] += chance * from[at];
    };
    // From a counter of 2 the farkle makes 3 and costs the penalty; from 3 it stays at 3 and costs
    // it again, as a penalty does not clear this counter.
    const int farkled = std::min(computerStreak + 1, kMostComputerStreak);
    add(turn.firstThrowFarkle, farkled,
        computer - (farkled >= kFarklesForPenalty ? kPenaltySteps : 0));
    add(turn.laterFarkle, 1, computer);
    for (std::size_t steps = kBankSteps; steps < turn.bankChance.size(); ++steps) {
      if (turn.bankChance[steps] != 0.0) {
        add(turn.bankChance[steps], 0, computer + static_cast<int>(steps));
      }
    }
  });
  return level;
}

// Player 1's turns of one round, given the chance once each ends (`after`, by the counter and
// total it leaves).
ExactMatchOdds::Level ExactMatchOdds::playerTurns(int turnsLeft, const Level& after,
                                                  const ParallelFor& parallel) const {
  const int computerTotals = highestComputer_ - options_.lowestComputer + 1;
  // Totals from `sure` up are not written below, so this 1.0 is their answer.
  Level level(after.size(), 1.0);
  parallel(kStreaks * kComputerStreaks * computerTotals, [&](int job) {
    const int computer = options_.lowestComputer + job % computerTotals;
    const int computerStreak = job / computerTotals % kComputerStreaks;
    const int streak = job / computerTotals / kComputerStreaks;
    const int sure = options_.goal + sureWin(turnsLeft, streak);
    const auto lanes = static_cast<std::size_t>(sure - lowest_);
    PassRoom& room = passRoom();
    // The entries run on to total sure + kBankSteps - 1, which can lie above highest_; at() then
    // gives 1.0.
    room.bank.resize(lanes + kBankSteps);
    for (std::size_t at = 0; at < room.bank.size(); ++at) {
      room.bank[at] = this->at(after, 0, computerStreak, computer, lowest_ + static_cast<int>(at));
    }
    room.farkle.resize(lanes);
    for (std::size_t lane = 0; lane < lanes; ++lane) {
      const int banked = lowest_ + static_cast<int>(lane);
      // Unlike the computer's, player 1's counter starts again at 0 once the penalty is taken. A
      // total pushed below lowest_ is read as lowest_.
      room.farkle[lane] = streak == kMostStreak
                              ? this->at(after, 0, computerStreak, computer, banked - kPenaltySteps)
                              : this->at(after, streak + 1, computerStreak, computer, banked);
    }
    room.first.resize(lanes);
    room.lanes.solve(lowest_, room.bank, room.farkle, room.first);
    std::copy(room.first.begin(), room.first.end(),
              level.begin() +
                  static_cast<std::ptrdiff_t>(index(streak, computerStreak, computer, lowest_)));
  });
  return level;
}

double ExactMatchOdds::atTurnStart(int turnsLeft, int streak, int banked, int computerStreak,
                                   int computer) const {
  // Level 0 is the finished match, so the turns left are the index; they must not exceed
  // options_.rounds.
  return at(levels_[static_cast<std::size_t>(turnsLeft)], streak, computerStreak, computer, banked);
}

double ExactMatchOdds::atStart() const {
  const Level& first = levels_.back();
  if (options_.first == FirstMover::Human) return at(first, 0, 0, 0, 0);
  // The computer's first turn comes before.
  const ComputerTurn& turn = ComputerTurn::instance();
  // From a counter of 0 either farkle leaves counter 1 and total 0, so their chances can be added
  // first.
  double chance = (turn.firstThrowFarkle + turn.laterFarkle) * at(first, 0, 1, 0, 0);
  for (std::size_t steps = kBankSteps; steps < turn.bankChance.size(); ++steps) {
    chance += turn.bankChance[steps] * at(first, 0, 0, static_cast<int>(steps), 0);
  }
  return chance;
}

// Level 0 is no turn start and is left out; the other levels have its size.
std::size_t ExactMatchOdds::states() const { return (levels_.size() - 1) * levels_.front().size(); }

}  // namespace rules
