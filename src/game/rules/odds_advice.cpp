#include "game/rules/odds_advice.h"

#include <algorithm>

#include "game/rules/shipped_odds_tables.h"

namespace rules {

namespace {

int stepsOf(int points) { return points / kPointStep; }

int turnsLeftOf(const OddsPosition& position) { return kRoundCount + 1 - position.round; }

// Who moves first as player 1 sees it, from either seat.
FirstMover playerOneFirst(const OddsPosition& position) {
  if (!position.playerTwo) return position.first;
  return position.first == FirstMover::Human ? FirstMover::Computer : FirstMover::Human;
}

int computerTurnsLeft(const OddsPosition& position) {
  return turnsLeftOf(position) - (position.first == FirstMover::Computer ? 1 : 0);
}

}  // namespace

Adviser::Adviser(int largestGoal) : Adviser(std::make_shared<SinglePlayerOdds>(largestGoal)) {}

// Room for the longest turn the tables can ask about: from their lowest distance to a sure win,
// and a keep beyond.
Adviser::Adviser(std::shared_ptr<const SinglePlayerOdds> alone)
    : alone_(std::move(alone)),
      turn_(sureWin(kRoundCount, 0) - alone_->lowestAhead() + kMostKeepSteps) {
  bank_.reserve(static_cast<std::size_t>(sureWin(kRoundCount, 0) - alone_->lowestAhead() +
                                         2 * kMostKeepSteps + kBankSteps));
}

void Adviser::prepareComputerFinish(const OddsPosition& position) {
  const std::array<int, 4> key{position.computer, position.computerStreak,
                               computerTurnsLeft(position), position.goal};
  if (finishFor_ == key) return;
  computerFinish(stepsOf(position.computer), position.computerStreak, computerTurnsLeft(position),
                 stepsOf(position.goal), finish_);
  finishFor_ = key;
}

// The chance once this turn has ended with `banked` steps and the counter at `streak`. Against
// the computer, player 1 needs one step more than the computer's final total, or the goal;
// player 2 needs one step more than an opponent who ends below the goal.
double Adviser::afterTurn(const OddsPosition& position, int streak, int banked) const {
  const int turnsLeft = turnsLeftOf(position) - 1;
  const int goal = stepsOf(position.goal);
  if (position.mode == OddsMode::SinglePlayer) {
    return alone_->atTurnStart(turnsLeft, streak, banked - goal);
  }
  if (exact_) {
    return position.playerTwo ? secondSeatAfterTurn(position, streak, banked)
                              : exactAfterTurn(position, streak, banked);
  }
  double chance = 0.0;
  for (std::size_t at = 0; at < finish_.chance.size(); ++at) {
    const int opponent = finish_.lowest + static_cast<int>(at);
    if (position.playerTwo && opponent >= goal) continue;
    const int needed = std::min(opponent + 1, goal);
    chance += finish_.chance[at] * alone_->atTurnStart(turnsLeft, streak, banked - needed);
  }
  return chance;
}

// The computer's next turn, if it has one before player 1's next, then the exact table: a bank
// clears its counter, a farkle on its first throw counts on (a penalty from the third), a later
// one leaves it at one.
double Adviser::exactAfterTurn(const OddsPosition& position, int streak, int banked) const {
  const int turnsLeft = turnsLeftOf(position) - 1;
  const int goal = stepsOf(position.goal);
  auto next = [&](int computerStreak, int computer) {
    if (turnsLeft == 0) return banked >= goal || banked > computer ? 1.0 : 0.0;
    return exact_->atTurnStart(turnsLeft, streak, banked, computerStreak, computer);
  };
  const int computer = stepsOf(position.computer);
  if (position.first == FirstMover::Computer && turnsLeft == 0) return next(0, computer);
  const ComputerTurn& turn = ComputerTurn::instance();
  const int farkled = std::min(position.computerStreak + 1, kMostComputerStreak);
  double chance =
      turn.firstThrowFarkle *
          next(farkled, computer - (farkled >= kFarklesForPenalty ? kPenaltySteps : 0)) +
      turn.laterFarkle * next(1, computer);
  for (std::size_t steps = kBankSteps; steps < turn.bankChance.size(); ++steps) {
    chance += turn.bankChance[steps] * next(0, computer + static_cast<int>(steps));
  }
  return chance;
}

// From the second seat, read from the exact table: player 1 moves next, or the match ends. Player
// 1 plays perfectly against this seat played as the match's computer from then on, and this seat
// wins when player 1 does not (a tie below the goal, which wins for neither, is counted as this
// seat's), and at the end with more points than a player 1 below the goal. `counter` is this
// seat's as the computer keeps it.
double Adviser::secondSeatAfterTurn(const OddsPosition& position, int counter, int banked) const {
  const int goal = stepsOf(position.goal);
  const int opponent = stepsOf(position.computer);
  const int opponentTurns =
      turnsLeftOf(position) - (position.first == FirstMover::Computer ? 1 : 0);
  if (opponentTurns == 0) return banked > opponent && opponent < goal ? 1.0 : 0.0;
  return 1.0 -
         exact_->atTurnStart(opponentTurns, position.computerStreak, opponent, counter, banked);
}

// The second seat read from the exact table keeps the computer's counter: a farkle after a keep
// leaves it at one, and the farkle on a turn's first throw comes before any choice.
double Adviser::afterFarkle(const OddsPosition& position, int banked) const {
  if (exact_ && position.playerTwo) return afterTurn(position, 1, banked);
  return position.streak == kMostStreak ? afterTurn(position, 0, banked - kPenaltySteps)
                                        : afterTurn(position, position.streak + 1, banked);
}

double Adviser::turnEnd(const OddsPosition& position, int leastTop) {
  const int banked = stepsOf(position.banked);
  // Past the goal and every penalty still possible, nothing more can be won; the computer's
  // counter can cost a penalty every turn.
  const int penalties = exact_ && position.playerTwo ? kPenaltySteps * turnsLeftOf(position)
                                                     : sureWin(turnsLeftOf(position) - 1, 0);
  const int sure = stepsOf(position.goal) + penalties - banked;
  const int top = std::max({kBankSteps, sure, leastTop});
  bank_.resize(static_cast<std::size_t>(top + 1));
  for (int steps = 0; steps <= top; ++steps) {
    bank_[static_cast<std::size_t>(steps)] =
        steps >= kBankSteps ? afterTurn(position, 0, banked + steps) : 0.0;
  }
  return afterFarkle(position, banked);
}

// Every throw of a turn shares the turn's ending, so it is worked out once per turn.
void Adviser::prepareTurn(const OddsPosition& position, int leastTop) {
  const TurnStart start{position.mode,           position.goal,   position.round,
                        position.banked,         position.streak, position.computer,
                        position.computerStreak, position.first,  position.playerTwo};
  if (solvedFor_ == start && static_cast<int>(bank_.size()) > leastTop) return;
  exact_ = position.mode == OddsMode::VsComputer
               ? exactOddsTable(position.goal, playerOneFirst(position))
               : nullptr;
  if (position.mode == OddsMode::VsComputer && !exact_) prepareComputerFinish(position);
  farkle_ = turnEnd(position, leastTop);
  turn_.solve(bank_, farkle_);
  solvedFor_ = start;
}

void Adviser::advise(const OddsPosition& position, Advice& advice) {
  const int turn = stepsOf(position.turn);
  prepareTurn(position, turn + kMostKeepSteps);
  advice.moves.clear();
  auto bankAt = [&](int steps) -> std::optional<double> {
    if (steps < kBankSteps) return std::nullopt;
    return bank_[static_cast<std::size_t>(steps)];
  };
  if (position.dice.empty()) {
    advice.moves.push_back({FaceCounts{}, turn_.throwing(position.throwing, turn), bankAt(turn)});
  } else {
    const DiceThrow* thrown = ThrowTable::instance().find(position.dice);
    for (const Keep& keep : thrown->keeps) {
      const int after = turn + keep.steps;
      advice.moves.push_back({keep.counts, turn_.throwing(keep.diceLeft, after), bankAt(after)});
    }
  }
  std::stable_sort(advice.moves.begin(), advice.moves.end(),
                   [](const MoveOdds& a, const MoveOdds& b) { return a.best() > b.best(); });
  advice.best = advice.moves.empty() ? farkle_ : advice.moves.front().best();
}

}  // namespace rules
