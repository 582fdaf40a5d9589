/*
 * Builds the six rules pages as titles and ready-broken lines of text. numbersInForce gathers the
 * constants and scoring lines, and pages hands them to one builder for each page that quotes them.
 * The builders keep no state, so the same numbers give the same pages.
 */
#include "menus/how_to_play_pages.h"

#include <fmt/format.h>

#include <initializer_list>

#include "game/rules/match_rules.h"
#include "menus/match_stakes.h"
#include "menus/multi_player_bet_selection_script.h"

namespace how_to_play {

namespace {

// Puts a newline between lines, not after the last. An empty string in the middle makes a blank
// line: "a", "", "b" gives "a", a blank line, then "b". An empty string at the start would add
// nothing, because the text is still empty when the next line comes.
std::string joined(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// The round count is quoted three times from the same number. Lines are broken by hand and nothing
// wraps them again here, so a longer number or a reworded line changes the width directly.
Page theMatch(const RulesNumbers& n) {
  return {"THE MATCH", joined({
                           fmt::format("A match lasts {} rounds: one turn", n.rounds),
                           "for each player in every round.",
                           fmt::format("All {} rounds are played, even", n.rounds),
                           "after the goal has been passed.",
                           "",
                           "SINGLE PLAYER: you win when your",
                           fmt::format("total reaches the goal by round {}.", n.rounds),
                           "",
                           "TWO PLAYERS, VS COMPUTER:",
                           "player 1 wins with more points,",
                           "and also on reaching the goal",
                           "with fewer points than player 2.",
                           "Otherwise player 2 wins, a tie",
                           "below the goal too.",
                       })};
}

// Takes no numbers: the set size and the combinations are written out in the words, so a change to
// those rules has to be made here by hand as well.
Page aTurn() {
  return {"A TURN", joined({
                        "Tap the cup to throw the free dice.",
                        "The dice that can score light up.",
                        "",
                        "Tap dice to set them aside. Ones",
                        "and fives score alone; other dice",
                        "need a set: three or more alike",
                        "from the same throw. 1-2-3-4-5-6",
                        "and three pairs need all six.",
                        "",
                        "Tap a set-aside die again to take",
                        "it back, until you throw again.",
                        "A die that scores nothing stops",
                        "the next throw and the bank.",
                    })};
}

// Each scoring line brings its own newline, which puts the closing sentence on a line of its own.
// The page grows with the table: eight scoring lines make nine lines of text.
Page scores(const RulesNumbers& n) {
  std::string text;
  for (const std::string& line : n.scoringLines) text += line + '\n';
  text += "Ones and fives in a set count once.";
  return {"SCORES", std::move(text)};
}

// The threshold, the number of farkles and the penalty are filled in; the penalty is printed as it
// stands, with its sign if it is negative. The wording around the farkle count is plural, so it
// reads properly only for more than one.
Page bankingAndFarkles(const RulesNumbers& n) {
  return {"BANK OR FARKLE",
          joined({
              fmt::format("From {} points in the turn you", n.bankThreshold),
              "may bank: the points go to your",
              "total and the turn passes. After",
              "each throw, set aside at least one",
              "die before you bank.",
              "",
              "All six dice set aside: a free roll",
              "of six fresh dice in the same turn.",
              "",
              "A throw with no scoring die is a",
              "farkle: the turn ends with 0.",
              fmt::format("{} farkles in a row: the last one", n.farklesForPenalty),
              fmt::format("scores {}, so a total can", n.farklePenalty),
              "go below zero. A bank starts",
              "the count again.",
          })};
}

Page powerDice(const RulesNumbers& n) {
  // Only a price of exactly 1 drops the s: 1 gives "1 power chip", 2 gives "2 power chips".
  const std::string price =
      fmt::format("{} power chip{}", n.powerDiePrice, n.powerDiePrice == 1 ? "" : "s");
  return {"POWER DICE", joined({
                            "Switched on before a match.",
                            fmt::format("Each use costs {},", price),
                            "except the re-roll with two players.",
                            "",
                            "RE-ROLL: all six dice again, the",
                            "turn's points kept. Alone: each time",
                            "its button shows. Two players or",
                            "vs computer: free, once each.",
                            "DOUBLE SCORE: doubles the round's",
                            "score and banks at once. Once each.",
                            fmt::format("Both from {} points in the turn.", n.bankThreshold),
                            "",
                            "FARKLE MINUS: offered after a farkle;",
                            "it cancels the farkle and ends the",
                            "turn with the points from before.",
                            "Once each. To decline, tap the cup.",
                        })};
}

// The two multiples come from different places: the computer's prize from the bet selection, the
// two-player one from match_stakes. "The loser pays it" means one bet, whatever winnerStakes is.
Page chips(const RulesNumbers& n) {
  return {"CHIPS AT STAKE",
          joined({
              "Nothing is taken when a match starts.",
              "",
              "SINGLE PLAYER: reach the goal and",
              "win its prize; miss it and lose",
              "your stake.",
              fmt::format("VS COMPUTER: a win pays {} times", n.computerPrizeBets),
              "your bet; a loss costs the bet.",
              fmt::format("TWO PLAYERS: the winner gets {}", n.winnerStakes),
              "times the bet, the loser pays it.",
              "",
              "SURRENDER costs your stake at once,",
              "from your own chips in every mode.",
          })};
}

}  // namespace

// The values are matched to the fields of RulesNumbers by position alone. The first seven are all
// int, so swapping two here, or reordering the fields there, would still compile and put the wrong
// numbers on the pages.
RulesNumbers numbersInForce() {
  return {rules::kRoundCount,          rules::kBankThreshold,
          rules::kFarklesForPenalty,   rules::kFarklePenalty,
          rules::kPowerDiePrice,       MultiPlayerBetSelectionScript::kComputerPrizeBets,
          match_stakes::kWinnerStakes, rules::scoringLines()};
}

// This order is the order of the screen: the first entry is the page it opens on, and the size of
// the list is the count it shows.
std::vector<Page> pages(const RulesNumbers& numbers) {
  return {theMatch(numbers),  aTurn(),       scores(numbers), bankingAndFarkles(numbers),
          powerDice(numbers), chips(numbers)};
}

}  // namespace how_to_play
