#include "app/simulate.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/script/game_setup.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

namespace app {

namespace {

// Far more than any match needs: a match that gets here is stuck.
constexpr int kMostMovesPerMatch = 5000;
constexpr double kLongestMatchSeconds = 3600.0;
// Odds, one in N, that player 1 takes a chance it is offered.
constexpr int kTakesAPower = 4;
constexpr int kTakesFarkleMinus = 2;
constexpr int kBanksEarly = 2;
// With fewer free dice than this, player 1 banks whenever it may.
constexpr std::size_t kFewDiceLeft = 3;

bool pressable(const engine::SceneObject& object) {
  return object.activeInHierarchy() && object.get<engine::Button>()->interactable;
}

int numberField(GameManager& match, std::string_view name) {
  return static_cast<int>(match.members().findField(name)->read().number);
}

// Player 1 makes one move each time the table is still: the choices come from its own random
// source, so the match's draws stay those of the seed.
class Player1 {
 public:
  Player1(engine::Runtime& runtime, std::uint64_t seed) : runtime_(runtime), choices_(seed) {}

  void move(GameManager& match) {
    if (match.FarkleMinusBtn->activeSelf()) {
      takeOrDeclineFarkleMinus(match);
    } else if (engine::SceneObject* die = litDieStillFree(match)) {
      runtime_.pointerRelease(*die);
    } else if (!diceOnTheTable(match)) {
      tapCup(match);
    } else {
      goOnOrBank(match);
    }
  }

 private:
  bool chance(int oneIn) { return choices_.range(0, oneIn) == 0; }

  void tapCup(GameManager& match) {
    runtime_.pointerRelease(match.farkleDustBinController->object());
  }

  void press(engine::SceneObject& button) { button.get<engine::Button>()->press(); }

  void takeOrDeclineFarkleMinus(GameManager& match) {
    if (chance(kTakesFarkleMinus)) {
      press(*match.FarkleMinusBtn);
    } else {
      tapCup(match);
    }
  }

  static engine::SceneObject* litDieStillFree(GameManager& match) {
    for (engine::SceneObject* die : match.RollDicesArr) {
      const auto& controller = *die->get<RollDiceController>();
      if (die->activeSelf() && controller.IsRightDiceSelectedHightlight &&
          controller.slectStatus == RollDiceController::SlectStatus::UnSelected) {
        return die;
      }
    }
    return nullptr;
  }

  static bool diceOnTheTable(const GameManager& match) {
    for (const engine::SceneObject* die : match.RollDicesArr) {
      if (die->activeSelf()) return true;
    }
    return false;
  }

  void goOnOrBank(GameManager& match) {
    if (pressable(*match.ScoreDoubleBtn) && chance(kTakesAPower)) {
      press(*match.ScoreDoubleBtn);
    } else if (pressable(*match.Re_RollDiceBtn) && chance(kTakesAPower)) {
      press(*match.Re_RollDiceBtn);
    } else if (pressable(*match.CollectScoreBtn) && wantsToBank(match)) {
      press(*match.CollectScoreBtn);
    } else {
      tapCup(match);
    }
  }

  bool wantsToBank(const GameManager& match) {
    if (match.IsFreeRollDiceFound) return false;
    return match.NumberOfDiceRollObj_FromBaskitlist.size() < kFewDiceLeft || chance(kBanksEarly);
  }

  engine::Runtime& runtime_;
  engine::Random choices_;
};

MatchOutcome stuckWith(std::string what) {
  MatchOutcome outcome;
  outcome.stuck = std::move(what);
  return outcome;
}

// The dialog tells who won; the totals are the match's own.
MatchOutcome outcomeOf(GameManager& match, const UI_Controller& hud) {
  MatchOutcome outcome;
  outcome.finished = true;
  outcome.player1Total = numberField(match, "GrandTotalScorePlayer1");
  outcome.player2Total = numberField(match, "GrandTotalScorePlayer2");
  outcome.player1Won = hud.WinTropyImagesMM->picture == hud.YouWinnerSprite;
  return outcome;
}

void startMatch(engine::Runtime& runtime, const SimulatedMatch& terms) {
  AppController::gamePlayMode = AppController::GamePlayMode::VsCOMPUTER;
  AppController::powerChipsSerive = terms.powerDice
                                        ? AppController::PowerChipsSerive::PowerChips_SerivceOnn
                                        : AppController::PowerChipsSerive::PowerChips_ServiceOFF;
  AppController::CurrrtBetValue = terms.bet;
  AppController::CurrentPrizeValue = terms.prize;
  AppController::CurrentPrizePowerValue2 = terms.powerChipPrize;
  AppController::CurrentGoalValue = terms.goal;
  runtime.random().reseed(terms.seed);
  runtime.loadSceneNow("GAMEPLAY");
  runtime.frame();
}

}  // namespace

// Plays one match on a runtime whose scenes are registered. The scene stays loaded afterwards,
// with everything the match left pending run out, so a caller can look at the table.
MatchOutcome playComputerMatch(engine::Runtime& runtime, const SimulatedMatch& terms) {
  startMatch(runtime, terms);
  GameManager& match = *runtime.findComponent<GameManager>();
  UI_Controller& hud = *runtime.findComponent<UI_Controller>();
  Player1 player(runtime, terms.seed);
  const double giveUpAt = runtime.clock().now() + kLongestMatchSeconds;
  int moves = 0;
  while (!hud.GameOverDialoge_MP->activeSelf()) {
    if (runtime.clock().now() > giveUpAt) return stuckWith("the match never ended");
    if (std::optional<double> next = runtime.nextEventIn()) {
      runtime.frame(*next);
    } else if (match.ISFoundCurrent_AITurn()) {
      return stuckWith(
          fmt::format("the computer's turn stopped in round {}", match.roundCounter + 1));
    } else if (++moves > kMostMovesPerMatch) {
      return stuckWith(fmt::format("player 1 found no way on in round {}", match.roundCounter + 1));
    } else {
      player.move(match);
    }
  }
  while (std::optional<double> next = runtime.nextEventIn()) {
    if (runtime.clock().now() > giveUpAt) break;
    runtime.frame(*next);
  }
  return outcomeOf(match, hud);
}

namespace {

// What a run of simulated matches adds up to.
struct SimulationSummary {
  int matches = 0;
  int player1Wins = 0;
  long long player1Points = 0;
  long long player2Points = 0;
  int stuckMatches = 0;

  void add(const MatchOutcome& outcome) {
    ++matches;
    if (!outcome.finished) {
      ++stuckMatches;
      return;
    }
    if (outcome.player1Won) ++player1Wins;
    player1Points += outcome.player1Total;
    player2Points += outcome.player2Total;
  }

  std::string line(bool powerDice) const {
    const int finished = matches - stuckMatches;
    const double divisor = finished > 0 ? finished : 1;
    return fmt::format(
        "{} matches against the computer, power dice {}: player 1 won {}; average scores {:.0f} "
        "for player 1, {:.0f} for the computer; {} stuck",
        matches, powerDice ? "on" : "off", player1Wins,
        static_cast<double>(player1Points) / divisor, static_cast<double>(player2Points) / divisor,
        stuckMatches);
  }
};

}  // namespace

// `farkle simulate`: the matches of seeds firstSeed, firstSeed + 1, ... on a fresh game with
// its wallet in memory; one line that sums them up, and one on `err` for each match that got
// stuck. Answers the exit code: 1 when a match got stuck.
int runSimulation(int matches, std::uint64_t firstSeed, bool powerDice, std::ostream& out,
                  std::ostream& err) {
  engine::Runtime runtime;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  SimulationSummary summary;
  for (int i = 0; i < matches; ++i) {
    SimulatedMatch terms;
    terms.seed = firstSeed + static_cast<std::uint64_t>(i);
    terms.powerDice = powerDice;
    terms.goal = powerDice ? SimulatedMatch::kPowerDiceGoal : SimulatedMatch::kGoal;
    const MatchOutcome outcome = playComputerMatch(runtime, terms);
    if (!outcome.finished) {
      err << "farkle: the match of seed " << terms.seed << " got stuck: " << outcome.stuck << '\n';
    }
    summary.add(outcome);
  }
  out << summary.line(powerDice) << '\n';
  return summary.stuckMatches == 0 ? 0 : 1;
}

}  // namespace app
