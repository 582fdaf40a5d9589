#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/computer_turn.h"
#include "game/rules/exact_odds_table.h"
#include "game/rules/odds_position.h"
#include "game/rules/single_player_odds.h"
#include "game/rules/throw_table.h"

namespace rules {

// One way to go on: set these dice aside (none when about to throw), then throw or bank.
struct MoveOdds {
  FaceCounts keep{};
  double throwChance = 0.0;
  std::optional<double> bankChance;  // none while the turn score is below the bank threshold

  double best() const { return bankChance ? std::max(throwChance, *bankChance) : throwChance; }
};

struct Advice {
  double best = 0.0;
  std::vector<MoveOdds> moves;  // best first
};

// Works out the chances of every move of a possible position. Against the computer, what follows
// the turn is read from the exact table shipped for the goal and order of moving: for player 1,
// perfect play against the match's computer; for player 2's seat, player 1 playing so against
// this seat played as the match's computer. For other goals the later turns are valued as if the
// opponent's final total were already known, the opponent playing as the match's computer
// (docs/odds.md measures what that costs). This turn is worked out exactly. After start-up a
// query allocates nothing.
class Adviser {
 public:
  // Serves every goal up to `largestGoal`, with tables of its own.
  explicit Adviser(int largestGoal);
  // Shares tables made elsewhere, made or still being made; it advises once they are ready.
  explicit Adviser(std::shared_ptr<const SinglePlayerOdds> alone);

  bool ready() const { return alone_->ready(); }

  void advise(const OddsPosition& position, Advice& advice);
  const SinglePlayerOdds& alone() const { return *alone_; }

 private:
  // What a turn's chances depend on, besides its score and dice.
  struct TurnStart {
    OddsMode mode;
    int goal, round, banked, streak, computer, computerStreak;
    FirstMover first;
    bool playerTwo;
    bool operator==(const TurnStart&) const = default;
  };

  void prepareTurn(const OddsPosition& position, int leastTop);
  double turnEnd(const OddsPosition& position, int leastTop);
  double afterTurn(const OddsPosition& position, int streak, int banked) const;
  double exactAfterTurn(const OddsPosition& position, int streak, int banked) const;
  double secondSeatAfterTurn(const OddsPosition& position, int counter, int banked) const;
  double afterFarkle(const OddsPosition& position, int banked) const;
  void prepareComputerFinish(const OddsPosition& position);

  std::shared_ptr<const SinglePlayerOdds> alone_;
  TurnOdds turn_;
  std::vector<double> bank_;
  ComputerFinish finish_;
  std::shared_ptr<const ExactOddsTable> exact_;  // for the position's goal and order, if shipped
  std::optional<std::array<int, 4>> finishFor_;
  std::optional<TurnStart> solvedFor_;
  double farkle_ = 0.0;
};

}  // namespace rules
