// Whole matches against the computer, half of them with power dice, played headless by a
// player 1 who taps as a person would. Every match must reach its game-over dialog with the
// wallets settled to the result and to the powers marked on the sheet; a computer's turn that
// stops without passing the turn fails the match.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/simulate.h"
#include "engine/runtime.h"
#include "engine/ui/text_label.h"
#include "game/match/game_manager.h"
#include "game/match/round_field.h"
#include "game/state/app_controller.h"
#include "game/state/run_state.h"
#include "menus/player_pre_manager.h"
#include "menus/ui_controller.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr int kMatches = 200;
constexpr const char* kComputerTag = "Player2VsCOMPUTER";

struct Wallets {
  int chips = 0;
  int powerChips = 0;
  int computerPowerChips = 0;

  static Wallets now() {
    return {PlayerPreManager::GetChipsValue_SignleMode(),
            PlayerPreManager::GetPowerChipsUSeValue_SPMode(),
            PlayerPreManager::GetPowerChipsUSeValue_MPMode(kComputerTag)};
  }
};

// How often each power's mark stands in one player's column: re-roll, double, farkle minus.
struct Marks {
  std::array<int, 3> count{};
  int paid() const { return count[1] + count[2]; }
};

int occurrences(const std::string& text, const std::string& mark) {
  int found = 0;
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    ++found;
  }
  return found;
}

Marks marksIn(const std::vector<engine::SceneObject*>& fields) {
  static const std::array<std::string, 3> kMarks{" +R ", " x2 ", " -F "};
  Marks marks;
  for (engine::SceneObject* field : fields) {
    const std::string& text = round_field::marks(*field).text;
    for (std::size_t k = 0; k < kMarks.size(); ++k) marks.count[k] += occurrences(text, kMarks[k]);
  }
  return marks;
}

class ComputerMatches : public ::testing::Test {
 protected:
  ComputerMatches() {
    resetRunState();
    scenes::registerScenes(runtime);
  }
  ~ComputerMatches() override { resetRunState(); }

  engine::Runtime runtime;
};

TEST_F(ComputerMatches, EveryMatchEndsWithTheWalletSettled) {
  Marks usedInAll[2];
  for (int seed = 1; seed <= kMatches; ++seed) {
    app::SimulatedMatch terms;
    terms.seed = static_cast<std::uint64_t>(seed);
    terms.powerDice = seed % 2 == 0;
    // A power-chip prize, so that a win must pay it too.
    terms.powerChipPrize = 1;
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", power dice " << terms.powerDice);
    const Wallets before = Wallets::now();

    const app::MatchOutcome outcome = app::playMatch(runtime, terms);
    ASSERT_TRUE(outcome.finished) << outcome.stuck;

    GameManager& match = *runtime.findComponent<GameManager>();
    const Marks human = marksIn(match.P1_ShowRoundFieldTextDataArryObj);
    const Marks computer = marksIn(match.P2_ShowRoundFieldTextDataArryObj);
    for (std::size_t k = 0; k < human.count.size(); ++k) {
      EXPECT_LE(human.count[k], terms.powerDice ? 1 : 0) << "player 1's power " << k;
      EXPECT_LE(computer.count[k], terms.powerDice ? 1 : 0) << "the computer's power " << k;
      usedInAll[0].count[k] += human.count[k];
      usedInAll[1].count[k] += computer.count[k];
    }
    const Wallets after = Wallets::now();
    EXPECT_EQ(after.chips, before.chips + (outcome.player1Won ? terms.prize : -terms.bet));
    EXPECT_EQ(after.powerChips,
              before.powerChips - human.paid() + (outcome.player1Won ? terms.powerChipPrize : 0));
    EXPECT_EQ(after.computerPowerChips, before.computerPowerChips - computer.paid());
    UI_Controller& hud = *runtime.findComponent<UI_Controller>();
    EXPECT_EQ(hud.P1_TotalChipsTextMM->text, std::to_string(after.chips));
    EXPECT_EQ(hud.P1_CurrentGainTotalGoalsTextMM->text, std::to_string(outcome.player1Total));
    EXPECT_EQ(hud.P2_CurrentGainTotalGoalsTextMM->text, std::to_string(outcome.player2Total));
  }
  // The matches did exercise every power of both players.
  for (std::size_t k = 0; k < usedInAll[0].count.size(); ++k) {
    EXPECT_GT(usedInAll[0].count[k], 0) << "player 1's power " << k;
    EXPECT_GT(usedInAll[1].count[k], 0) << "the computer's power " << k;
  }
}

}  // namespace
