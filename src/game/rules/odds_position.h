#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/face_tally.h"

namespace rules {

enum class OddsMode { SinglePlayer, VsComputer };
enum class FirstMover { Human, Computer };

// A moment of a human's turn, as the match keeps it. Points are in points, not steps.
struct OddsPosition {
  OddsMode mode = OddsMode::SinglePlayer;
  int goal = 0;
  int round = 1;           // 1 to 10
  int banked = 0;          // the player's grand total before this turn
  int turn = 0;            // the rows already set aside this turn
  int streak = 0;          // the player's farkle counter, 0 to 2
  std::vector<Face> dice;  // showing after a throw; empty before one
  int throwing = 0;        // the dice about to be thrown, when no dice show
  // Against the computer.
  int computer = 0;
  int computerStreak = 0;  // 0 to 3, 3 meaning three or more
  FirstMover first = FirstMover::Human;
  // The player is player 2 of the match (the computer seen from its own seat), who wins only with
  // more points than an opponent who stays below the goal; "Human" in `first` is then this
  // player and the computer fields are the opponent's.
  bool playerTwo = false;
};

// Past the game's goals, and as far as the tables stay quick to make.
inline constexpr int kLargestGoal = 10000;

// Why a position cannot occur in a match, or nothing when it can.
std::optional<std::string> impossibility(const OddsPosition& position);

}  // namespace rules
