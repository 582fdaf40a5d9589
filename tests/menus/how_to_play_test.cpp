/*
 * Checks the how-to-play pages as plain text and then on the screen. The text tests join the pages
 * with allText and search for phrases, first with one number altered at a time and then with the
 * numbers in force compared to the rules tables. The screen test opens the pages from the main
 * menu through the MenuScenes fixture and compares its labels with pages made from the numbers in
 * force, so it checks the paging and not the wording.
 */
#include "menus/how_to_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/match_rules.h"
#include "menu_fixture.h"
#include "menus/how_to_play_pages.h"

namespace {

using how_to_play::RulesNumbers;

// A newline follows each title and each text, so a search for a whole line with its '\n' also
// matches the last line of a page.
std::string allText(const RulesNumbers& numbers) {
  std::string text;
  for (const how_to_play::Page& page : how_to_play::pages(numbers)) {
    text += page.title + '\n' + page.text + '\n';
  }
  return text;
}

// Each number the pages quote comes from the numbers they are given: a table changed, the words
// change with it, and the old number is gone from them.
TEST(HowToPlayPages, EveryNumberFollowsTheTableItComesFrom) {
  struct Case {
    const char* table;
    std::function<void(RulesNumbers&)> change;
    std::vector<std::string> nowSaid;
    // These phrases quote the numbers in force. When a rules table changes they must change too,
    // or their absence proves nothing.
    std::vector<std::string> noLongerSaid;
  };
  const std::vector<Case> cases{
      {"rounds",
       [](RulesNumbers& n) { n.rounds = 12; },
       {"lasts 12 rounds", "All 12 rounds are played", "by round 12."},
       {"10 rounds", "round 10"}},
      {"bank threshold",
       [](RulesNumbers& n) { n.bankThreshold = 350; },
       {"From 350 points in the turn", "Both from 350 points"},
       {"From 300", "from 300"}},
      {"farkles for the penalty",
       [](RulesNumbers& n) { n.farklesForPenalty = 4; },
       {"4 farkles in a row"},
       {"3 farkles"}},
      {"penalty", [](RulesNumbers& n) { n.farklePenalty = -700; }, {"scores -700"}, {"-500"}},
      {"power die price",
       [](RulesNumbers& n) { n.powerDiePrice = 2; },
       {"costs 2 power chips"},
       {"1 power chip"}},
      {"computer prize",
       [](RulesNumbers& n) { n.computerPrizeBets = 5; },
       {"a win pays 5 times"},
       {"pays 4 times"}},
      {"two-player winner's stakes",
       [](RulesNumbers& n) { n.winnerStakes = 3; },
       {"the winner gets 3"},
       {"gets 2"}},
      {"scoring",
       [](RulesNumbers& n) {
         // The whole list is replaced, so the line for three ones has to vanish as well, and the
         // two new lines must stand together in this order.
         n.scoringLines = {"1 = 150", "5 = 75"};
       },
       {"1 = 150\n5 = 75\n"},
       {"1 = 100", "1 1 1 = 1000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Each case starts from the numbers in force again, so exactly one entry differs and changes
    // do not add up from case to case.
    RulesNumbers numbers = how_to_play::numbersInForce();
    c.change(numbers);
    const std::string text = allText(numbers);
    for (const std::string& said : c.nowSaid) EXPECT_NE(text.find(said), std::string::npos) << said;
    for (const std::string& gone : c.noLongerSaid) {
      EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    }
  }
}

// In force, the pages quote the game's own tables, the scoring exactly as the rules card has it.
TEST(HowToPlayPages, QuoteTheTablesTheGameIsPlayedBy) {
  const std::string text = allText(how_to_play::numbersInForce());
  for (const std::string& line : rules::scoringLines()) {
    // The newline ends the score: without it "1 = 100" would also be found inside "1 1 1 = 1000",
    // and a missing line would go unnoticed.
    EXPECT_NE(text.find(line + '\n'), std::string::npos) << line;
  }
  for (const std::string& said :
       {std::string("lasts ") + std::to_string(rules::kRoundCount) + " rounds",
        "From " + std::to_string(rules::kBankThreshold) + " points",
        "scores " + rules::penaltyMark()}) {
    EXPECT_NE(text.find(said), std::string::npos) << said;
  }
}

// The screen shows the pages as they are made, one by one, and turns round at either end.
class HowToPlayScreen : public MenuScenes {};

TEST_F(HowToPlayScreen, ShowsEachPageFromTheMainMenuAndTurnsRound) {
  enter("MainMenu");
  press("OpenHowToPlay");
  auto* rules = runtime.findComponent<HowToPlay>();
  ASSERT_NE(rules, nullptr);
  const std::vector<how_to_play::Page> pages = how_to_play::pages(how_to_play::numbersInForce());
  // One pass more than there are pages: with 3 pages, i = 3 expects page 1 again, labelled "1 /
  // 3", after the third press of Next.
  for (std::size_t i = 0; i <= pages.size(); ++i) {
    const how_to_play::Page& page = pages[i % pages.size()];
    EXPECT_EQ(rules->PageTitleText->text, page.title);
    EXPECT_EQ(rules->PageText->text, page.text);
    EXPECT_EQ(rules->PageNumberText->text,
              std::to_string(i % pages.size() + 1) + " / " + std::to_string(pages.size()));
    press("NextRulesPage");
  }
  // The loop pressed Next once more after the turn, so the second page is showing; the first press
  // goes back to page one and the second turns round to the last.
  press("PreviousRulesPage");
  press("PreviousRulesPage");
  EXPECT_EQ(rules->PageTitleText->text, pages.back().title);
  press("CloseHowToPlay");
  EXPECT_EQ(runtime.findComponent<HowToPlay>(), nullptr) << "closed";
  EXPECT_EQ(runtime.sceneName(), "MainMenu");
}

}  // namespace
