#include "app/simulate.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/perfect_player.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/roll_dice_controller.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

namespace app {

namespace {

// Far more than any match needs: a match that gets here is stuck.
constexpr int kMostMovesPerMatch = 5000;
constexpr double kLongestMatchSeconds = 3600.0;
// Odds, one in N, that a human player takes a chance it is offered.
constexpr int kTakesAPower = 4;
constexpr int kTakesFarkleMinus = 2;
constexpr int kBanksEarly = 2;
// With fewer free dice than this, a human player banks whenever it may.
constexpr std::size_t kFewDiceLeft = 3;

using Mode = AppController::GamePlayMode;

bool pressable(const engine::SceneObject& object) {
  return object.activeInHierarchy() && object.get<engine::Button>()->interactable;
}

int numberField(GameManager& match, std::string_view name) {
  return static_cast<int>(match.members().findField(name)->read().number);
}

bool flagField(GameManager& match, std::string_view name) {
  return match.members().findField(name)->read().flag;
}

Mode gamePlayModeOf(SimulatedMode mode) {
  switch (mode) {
    case SimulatedMode::SinglePlayer:
      return Mode::SINGLE_PLAYER;
    case SimulatedMode::MultiPlayer:
      return Mode::MULTI_PLAYER;
    case SimulatedMode::VsComputer:
      break;
  }
  return Mode::VsCOMPUTER;
}

// A human player makes one move each time the table is still, whoever's turn it is: the choices
// come from its own random source, so the match's draws stay those of the seed.
class TappingPlayer {
 public:
  TappingPlayer(engine::Runtime& runtime, std::uint64_t seed) : runtime_(runtime), choices_(seed) {}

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

  void press(engine::SceneObject& button) { runtime_.press(*button.get<engine::Button>()); }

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

// Farkles and free rolls as a player sees them: each time their banner comes up, for the player
// whose turn it is.
class BannerCount {
 public:
  explicit BannerCount(const GameManager& match) : match_(match) {}

  void look(MatchOutcome& outcome) {
    const std::size_t player =
        AppController::Player_Turn == AppController::PlayerTurn::PLAYER_1 ? 0 : 1;
    if (cameUp(*match_.FarkleImageObj, farkleShown_)) ++outcome.farkles[player];
    if (cameUp(*match_.FreelRollDiceObj, freeRollShown_)) ++outcome.freeRolls[player];
  }

 private:
  static bool cameUp(const engine::SceneObject& banner, bool& shown) {
    const bool was = shown;
    shown = banner.activeInHierarchy();
    return shown && !was;
  }

  const GameManager& match_;
  bool farkleShown_ = false;
  bool freeRollShown_ = false;
};

MatchOutcome stuckWith(std::string what) {
  MatchOutcome outcome;
  outcome.stuck = std::move(what);
  return outcome;
}

bool gameOver(const UI_Controller& hud) {
  return hud.GameOverDialoge_MP->activeSelf() || hud.GameOverDialoge_SP->activeSelf();
}

// The results as the game-over dialog shows them: its trophy says who won a two-player match, and
// the wallets are settled the same way.
void readResults(GameManager& match, const UI_Controller& hud, MatchOutcome& outcome) {
  outcome.finished = true;
  outcome.player1Total = numberField(match, "GrandTotalScorePlayer1");
  outcome.player2Total = numberField(match, "GrandTotalScorePlayer2");
  if (AppController::gamePlayMode == Mode::SINGLE_PLAYER) {
    outcome.player1Won = flagField(match, "IsSignlePlayerWinFound");
    return;
  }
  const engine::Picture& trophy = hud.WinTropyImagesMM->picture;
  outcome.player1Won = trophy == hud.YouWinnerSprite || trophy == hud.PlayerOneWonSprite;
  outcome.player2Won = !outcome.player1Won;
}

void startMatch(engine::Runtime& runtime, const SimulatedMatch& terms) {
  AppController::gamePlayMode = gamePlayModeOf(terms.mode);
  AppController::powerChipsSerive = terms.powerDice
                                        ? AppController::PowerChipsSerive::PowerChips_SerivceOnn
                                        : AppController::PowerChipsSerive::PowerChips_ServiceOFF;
  AppController::CurrrtBetValue = terms.bet;
  AppController::CurrentPrizeValue = terms.prize;
  AppController::CurrentPrizePowerValue2 = terms.powerChipPrize;
  AppController::CurrentGoalValue = terms.goal;
  runtime.random().reseed(terms.seed);
  runtime.loadSceneNow(UI_Controller::kGamePlayScene);
  runtime.frame();
}

}  // namespace

// The scene stays loaded afterwards, with everything the match left pending run out, so a caller
// can look at the table.
MatchOutcome playMatch(engine::Runtime& runtime, const SimulatedMatch& terms) {
  storeComputerLevel(runtime.settings(), terms.level);
  startMatch(runtime, terms);
  GameManager& match = *runtime.findComponent<GameManager>();
  UI_Controller& hud = *runtime.findComponent<UI_Controller>();
  TappingPlayer player(runtime, terms.seed);
  PerfectPlayer1 perfect(runtime, terms.goal, match::player1Moves());
  BannerCount banners(match);
  MatchOutcome outcome;
  const double giveUpAt = runtime.clock().now() + kLongestMatchSeconds;
  int moves = 0;
  while (!gameOver(hud)) {
    if (runtime.clock().now() > giveUpAt) return stuckWith("the match never ended");
    if (std::optional<double> next = runtime.nextEventIn()) {
      runtime.frame(*next);
    } else if (match.ISFoundCurrent_AITurn()) {
      return stuckWith(
          fmt::format("the computer's turn stopped in round {}", match.roundCounter + 1));
    } else if (++moves > kMostMovesPerMatch) {
      return stuckWith(fmt::format("no player found a way on in round {}", match.roundCounter + 1));
    } else if (terms.perfectPlayer1 && match::player1Moves()) {
      perfect.move(match);
    } else {
      player.move(match);
    }
    banners.look(outcome);
  }
  while (std::optional<double> next = runtime.nextEventIn()) {
    if (runtime.clock().now() > giveUpAt) break;
    runtime.frame(*next);
  }
  readResults(match, hud, outcome);
  return outcome;
}

}  // namespace app
