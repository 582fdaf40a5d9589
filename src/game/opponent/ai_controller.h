#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"
#include "game/opponent/computer_level.h"

class GameManager;
class FarkleDustBinController;
class ToturialHandController;
class ExpertPlay;

// The computer player of a match against the computer, player 2. It plays through what a
// person's taps would call: the cup, the dice, the bank and the powers. It sets aside every die
// the analysis lit, then throws again, takes a free roll, uses a power die in two drawn rounds,
// or banks; after a farkle it decides whether to cancel it with its farkle minus. Its stored
// level changes only what it keeps and when it banks: EASY banks as soon as it may, EXPERT keeps
// and banks by the odds and leaves the double and the re-roll alone.
class AIController : public engine::Component {
 public:
  AIController();
  ~AIController() override;

  std::string_view typeName() const override { return "AIController"; }
  void describe(engine::Members& members) override;
  void start() override;
  void update() override;
  bool busy() const override;

  GameManager* gameManagerScript = nullptr;
  FarkleDustBinController* farkleDustBinController = nullptr;
  ToturialHandController* toturialHandController = nullptr;
  ComputerLevel computerLevel = ComputerLevel::NORMAL;

  void Ai_ClickOnCup();
  // The dice just thrown, in the match's dice order; the sequence runs on whoever starts it.
  engine::Sequence SelectAndClick_RightActiveRollDices(
      std::vector<engine::SceneObject*> currentRightActiveDiceArr);
  void Farkle_MinusFunCall();

  // The pointer hand shows what the computer taps next, arriving as the tap comes: the cup that
  // starts its turn, and its answer to its own farkle once the throw has been on show.
  void showCupTapIn(double seconds);
  void showFarkleAnswerIn(double seconds);

 private:
  // What the computer does once it has set its dice aside.
  enum class NextStep { ThrowOn, TakeFreeRoll, AnswerFarkle, DoubleScore, ReRoll, Bank };

  // The round index, counted from 0, in which the computer doubles its score.
  int DoubleScoreUsed_randomNumberRoundCounter = 3;

  void AICollectPointFun();
  // The expert's own bank decision, where it made one.
  NextStep nextStep(std::size_t thrownDice, std::optional<bool> expertBanks) const;
  bool powerDieOfTheRound(NextStep& power) const;
  void takeStep(NextStep step);
  void showStepIn(NextStep step, double seconds);
  bool takesFarkleMinus() const;
  void showTapIn(const engine::SceneObject& target, double seconds);

  std::unique_ptr<ExpertPlay> expert_;
  bool expertReady_ = false;
  bool humanFirst_ = true;
};
