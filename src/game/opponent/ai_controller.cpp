#include "game/opponent/ai_controller.h"

#include <algorithm>
#include <optional>

#include "engine/runtime.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/roll_dice_controller.h"
#include "game/match/scene_parts.h"
#include "game/opponent/expert_play.h"
#include "game/opponent/toturial_hand_controller.h"

namespace {

// The round of the double is drawn from the rounds with index 3 to 7.
constexpr int kFirstDoubleRound = 3;
constexpr int kLastDoubleRound = 7;
// The computer's pace: a moment before the first pick, one per lit die, a look at the table
// before deciding, and a pause before a free roll or a bank.
constexpr double kBeforeFirstPick = 0.1;
constexpr double kBeforeEachLitDie = 0.2;
constexpr double kBeforeDecision = 1.0;
constexpr double kBeforeFollowUp = 0.5;
// With this many dice thrown, the computer throws on until it may bank.
constexpr std::size_t kDiceWorthThrowingOn = 3;

}  // namespace

AIController::AIController() = default;
AIController::~AIController() = default;

void AIController::describe(engine::Members& members) {
  members.field(MEMBER(gameManagerScript))
      .field(MEMBER(farkleDustBinController))
      .field(MEMBER(toturialHandController))
      .field(MEMBER(DoubleScoreUsed_randomNumberRoundCounter))
      .field(MEMBER(computerLevel))
      .operation("Ai_ClickOnCup", this, &AIController::Ai_ClickOnCup)
      .operation("AICollectPointFun", this, &AIController::AICollectPointFun)
      .operation("Farkle_MinusFunCall", this, &AIController::Farkle_MinusFunCall);
}

void AIController::start() {
  DoubleScoreUsed_randomNumberRoundCounter =
      runtime().random().range(kFirstDoubleRound, kLastDoubleRound + 1);
  computerLevel = storedComputerLevel(runtime().settings());
  // Every round keeps the order of the first.
  humanFirst_ = match::player1Moves();
  if (computerLevel == ComputerLevel::EXPERT) {
    expert_ = std::make_unique<ExpertPlay>(AppController::CurrentGoalValue);
  }
}

// The expert's tables are made a row per frame before its first turn needs them.
void AIController::update() {
  if (expert_ && !expertReady_) expertReady_ = expert_->buildMore();
}

bool AIController::busy() const { return expert_ && !expertReady_; }

void AIController::Ai_ClickOnCup() { farkleDustBinController->RollDicesFun(); }

engine::Sequence AIController::SelectAndClick_RightActiveRollDices(
    std::vector<engine::SceneObject*> currentRightActiveDiceArr) {
  co_await engine::wait(kBeforeFirstPick);
  std::optional<ExpertPlay::Choice> expert;
  if (expert_) expert = expert_->choose(*gameManagerScript, currentRightActiveDiceArr, humanFirst_);
  for (engine::SceneObject* die : currentRightActiveDiceArr) {
    auto& controller = *die->get<RollDiceController>();
    if (!controller.IsRightDiceSelectedHightlight) continue;
    if (expert && std::find(expert->keep.begin(), expert->keep.end(), die) == expert->keep.end()) {
      continue;
    }
    co_await engine::wait(kBeforeEachLitDie);
    controller.RollDiceClick_MouseUpFun();
  }
  co_await engine::wait(kBeforeDecision);
  if (expert) {
    decideAsExpert(expert->bank);
  } else {
    decideAfterSelection(currentRightActiveDiceArr.size());
  }
}

// A free roll is taken after the same pause as the normal computer's.
void AIController::decideAsExpert(bool bank) {
  if (bank) {
    invoke("AICollectPointFun", kBeforeFollowUp);
  } else if (gameManagerScript->IsFreeRollDiceFound) {
    invoke("Ai_ClickOnCup", kBeforeFollowUp);
  } else {
    Ai_ClickOnCup();
  }
}

// The first rule that applies. Every branch goes on to a throw, a power die or a bank, so the
// computer's turn always ends by passing it.
void AIController::decideAfterSelection(std::size_t thrownDice) {
  GameManager& game = *gameManagerScript;
  const bool mayBank = match::interactable(*game.CollectScoreBtn);
  if (computerLevel == ComputerLevel::EASY && mayBank) {
    invoke("AICollectPointFun", kBeforeFollowUp);
    return;
  }
  if (thrownDice >= kDiceWorthThrowingOn && !mayBank) {
    Ai_ClickOnCup();
    return;
  }
  if (game.IsFreeRollDiceFound) {
    invoke("Ai_ClickOnCup", kBeforeFollowUp);
    return;
  }
  if (game.IsFarkleFound) {
    Farkle_MinusFunCall();
    return;
  }
  if (usePowerDieOfTheRound()) return;
  // One or two dice thrown and still below the collect threshold: a bank would be refused, so
  // it throws its free dice again.
  if (!mayBank) {
    Ai_ClickOnCup();
    return;
  }
  invoke("AICollectPointFun", kBeforeFollowUp);
}

// The double in the drawn round; in the round after it the re-roll, while the double is unused.
bool AIController::usePowerDieOfTheRound() {
  GameManager& game = *gameManagerScript;
  if (!game.IsFoundPowerUpsSeriveOn() || game.IsCurrentScoreDoublePowerSeriveUsed_P2) {
    return false;
  }
  if (game.roundCounter == DoubleScoreUsed_randomNumberRoundCounter) {
    game.AI_DoubleScorePowerSericeUse();
    return true;
  }
  if (game.roundCounter == DoubleScoreUsed_randomNumberRoundCounter + 1 &&
      !game.IsReRollDicePowerServiceUsed_P2) {
    game.AI_RERollDicePowerServiceUSe();
    return true;
  }
  return false;
}

void AIController::AICollectPointFun() {
  if (!match::interactable(*GameManager::GM_INSTANCE->CollectScoreBtn)) return;
  gameManagerScript->AI_CollectPoint();
}

void AIController::Farkle_MinusFunCall() {
  GameManager& game = *gameManagerScript;
  if (!game.IsFarkleFound || !game.IsFoundPowerUpsSeriveOn()) return;
  engine::Log& log = runtime().log();
  log.write(" ++++++ AI Farkle Found : ++++++ ");
  if (!GameManager::IsAI_CurrentRowFarkleCountFound || game.IsFarkleFreePowerSeriveUSed_P2) {
    log.write(" ++++++ AI Farkle Power Already  Used  : ++++++ ");
    // With the farkle still pending, that tap clears the table and passes the turn.
    invoke("Ai_ClickOnCup", kBeforeFollowUp);
    return;
  }
  log.write(" ++++++ AI Farkle Power Use  : ++++++ ");
  game.AI_MinusFarkle();
}
