#pragma once

#include <string>
#include <vector>

// The how-to-play screen's words, page by page. Every number in them comes from the tables the
// match is played and settled by, so the screen cannot say one thing while the game does another.
namespace how_to_play {

// The numbers the pages quote.
struct RulesNumbers {
  int rounds = 0;
  int bankThreshold = 0;
  int farklesForPenalty = 0;
  int farklePenalty = 0;
  int powerDiePrice = 0;
  int computerPrizeBets = 0;  // a win against the computer pays this many bets
  int winnerStakes = 0;       // a two-player winner takes back this many stakes
  std::vector<std::string> scoringLines;
};

// The numbers as the game plays by them now.
RulesNumbers numbersInForce();

struct Page {
  std::string title;
  std::string text;  // lines parted by newlines, short enough for the narrowest phone
};

std::vector<Page> pages(const RulesNumbers& numbers);

}  // namespace how_to_play
