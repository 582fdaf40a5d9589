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
    expert_ = std::make_unique<ExpertPlay>(AppController::CurrentGoalValue, humanFirst_);
  }
}

// The expert's tables are made before its first turn needs them (docs/odds.md).
void AIController::update() {
  if (expert_ && !expertReady_) expertReady_ = expert_->advance();
}

bool AIController::busy() const { return expert_ && !expertReady_; }

void AIController::Ai_ClickOnCup() { farkleDustBinController->RollDicesFun(); }

engine::Sequence AIController::SelectAndClick_RightActiveRollDices(
    std::vector<engine::SceneObject*> currentRightActiveDiceArr) {
  std::optional<ExpertPlay::Choice> expert;
  if (expert_) expert = expert_->choose(*gameManagerScript, currentRightActiveDiceArr, humanFirst_);
  std::vector<RollDiceController*> picks;
  for (engine::SceneObject* die : currentRightActiveDiceArr) {
    auto* controller = die->get<RollDiceController>();
    if (!controller->IsRightDiceSelectedHightlight) continue;
    if (expert && std::find(expert->keep.begin(), expert->keep.end(), die) == expert->keep.end()) {
      continue;
    }
    picks.push_back(controller);
  }
  if (!picks.empty()) showTapIn(picks.front()->object(), kBeforeFirstPick + kBeforeEachLitDie);
  co_await engine::wait(kBeforeFirstPick);
  for (std::size_t i = 0; i < picks.size(); ++i) {
    co_await engine::wait(kBeforeEachLitDie);
    picks[i]->RollDiceClick_MouseUpFun();
    if (i + 1 < picks.size()) showTapIn(picks[i + 1]->object(), kBeforeEachLitDie);
  }
  const std::size_t thrown = currentRightActiveDiceArr.size();
  std::optional<bool> expertBanks;
  if (expert) expertBanks = expert->bank;
  showStepIn(nextStep(thrown, expertBanks), kBeforeDecision);
  co_await engine::wait(kBeforeDecision);
  takeStep(nextStep(thrown, expertBanks));
}

// The first rule that applies. Every step goes on to a throw, a power die or a bank, so the
// computer's turn always ends by passing it.
AIController::NextStep AIController::nextStep(std::size_t thrownDice,
                                              std::optional<bool> expertBanks) const {
  const GameManager& game = *gameManagerScript;
  // The expert takes a free roll after the same pause as the normal computer.
  if (expertBanks) {
    if (*expertBanks) return NextStep::Bank;
    return game.IsFreeRollDiceFound ? NextStep::TakeFreeRoll : NextStep::ThrowOn;
  }
  const bool mayBank = match::interactable(*game.CollectScoreBtn);
  if (computerLevel == ComputerLevel::EASY && mayBank) return NextStep::Bank;
  if (thrownDice >= kDiceWorthThrowingOn && !mayBank) return NextStep::ThrowOn;
  if (game.IsFreeRollDiceFound) return NextStep::TakeFreeRoll;
  if (game.IsFarkleFound) return NextStep::AnswerFarkle;
  if (NextStep power{}; powerDieOfTheRound(power)) return power;
  // One or two dice thrown and still below the collect threshold: a bank would be refused, so
  // it throws its free dice again.
  return mayBank ? NextStep::Bank : NextStep::ThrowOn;
}

// The double in the drawn round; in the round after it the re-roll, while the double is unused.
bool AIController::powerDieOfTheRound(NextStep& power) const {
  GameManager& game = *gameManagerScript;
  if (!game.IsFoundPowerUpsSeriveOn() || game.IsCurrentScoreDoublePowerSeriveUsed_P2) {
    return false;
  }
  if (game.roundCounter == DoubleScoreUsed_randomNumberRoundCounter) {
    power = NextStep::DoubleScore;
    return true;
  }
  if (game.roundCounter == DoubleScoreUsed_randomNumberRoundCounter + 1 &&
      !game.IsReRollDicePowerServiceUsed_P2) {
    power = NextStep::ReRoll;
    return true;
  }
  return false;
}

void AIController::takeStep(NextStep step) {
  switch (step) {
    case NextStep::ThrowOn:
      Ai_ClickOnCup();
      break;
    case NextStep::TakeFreeRoll:
      invoke("Ai_ClickOnCup", kBeforeFollowUp);
      break;
    case NextStep::AnswerFarkle:
      Farkle_MinusFunCall();
      break;
    case NextStep::DoubleScore:
      gameManagerScript->AI_DoubleScorePowerSericeUse();
      break;
    case NextStep::ReRoll:
      gameManagerScript->AI_RERollDicePowerServiceUSe();
      break;
    case NextStep::Bank:
      invoke("AICollectPointFun", kBeforeFollowUp);
      break;
  }
}

// The hand presses where the step's tap will come; a farkle found by then has its own answer.
void AIController::showStepIn(NextStep step, double seconds) {
  const GameManager& game = *gameManagerScript;
  switch (step) {
    case NextStep::ThrowOn:
      showCupTapIn(seconds);
      break;
    case NextStep::TakeFreeRoll:
      showCupTapIn(seconds + kBeforeFollowUp);
      break;
    case NextStep::AnswerFarkle:
      break;
    case NextStep::DoubleScore:
      showTapIn(*game.ScoreDoubleBtn, seconds);
      break;
    case NextStep::ReRoll:
      showTapIn(*game.Re_RollDiceBtn, seconds);
      break;
    case NextStep::Bank:
      showTapIn(*game.CollectScoreBtn, seconds + kBeforeFollowUp);
      break;
  }
}

void AIController::showCupTapIn(double seconds) {
  showTapIn(farkleDustBinController->object(), seconds);
}

// Offered farkle minus, it takes it or declines by tapping the cup; otherwise the farkle just
// passes its turn and there is nothing to tap.
void AIController::showFarkleAnswerIn(double seconds) {
  const GameManager& game = *gameManagerScript;
  if (!match::powerDiceOn() || game.IsFarkleFreePowerSeriveUSed_P2) return;
  if (takesFarkleMinus()) {
    showTapIn(*game.FarkleMinusBtn, seconds);
  } else {
    showCupTapIn(seconds + kBeforeFollowUp);
  }
}

bool AIController::takesFarkleMinus() const {
  return GameManager::IsAI_CurrentRowFarkleCountFound &&
         !gameManagerScript->IsFarkleFreePowerSeriveUSed_P2;
}

void AIController::showTapIn(const engine::SceneObject& target, double seconds) {
  if (toturialHandController != nullptr) toturialHandController->pressAt(target, seconds);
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
  if (!takesFarkleMinus()) {
    log.write(" ++++++ AI Farkle Power Already  Used  : ++++++ ");
    // With the farkle still pending, that tap clears the table and passes the turn.
    invoke("Ai_ClickOnCup", kBeforeFollowUp);
    return;
  }
  log.write(" ++++++ AI Farkle Power Use  : ++++++ ");
  game.AI_MinusFarkle();
}
