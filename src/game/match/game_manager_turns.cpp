// Match set-up, the first-turn draw, the turn switch, the round counter with its round marker
// and turn banner, and the two game-over checks.
#include <fmt/format.h>

#include "engine/animator.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/round_field.h"
#include "game/match/scene_parts.h"
#include "game/opponent/ai_controller.h"
#include "menus/ui_controller.h"

using match::computerMode;
using match::twoPlayerMode;

namespace {

using Turn = AppController::PlayerTurn;

// PlayerTurnCounter counts down from this value and is put back to it when both players have
// moved.
constexpr int kTurnsPerRound = 2;
// The column of round fields scrolls the later rounds into view from the sixth round on.
constexpr int kLastRoundBeforeScroll = 4;
using round_field::kScrolledColumn;
constexpr double kComputerFirstMoveDelay = 0.3;
constexpr double kComputerMoveDelay = 1.0;
constexpr double kTurnBannerSeconds = 1.5;
constexpr const char* kNoPrize = "--/--";

const char* turnBannerText(Turn turn) {
  if (turn == Turn::PLAYER_1) return computerMode() ? "YOUR TURN " : "PLAYER 1 TURN ";
  return computerMode() ? "COMPUTER TURN " : "PLAYER 2 TURN ";
}

}  // namespace

// The first manager to arrive keeps the slot; a second one does not displace it.
void GameManager::CheckInstance() {
  // The slot empties itself when the scene of an earlier match is unloaded.
  if (!GM_INSTANCE) GM_INSTANCE = this;
}

// Copies the bet, goal and prize into the match before the texts are written, since
// SetGamePrizeValue reads the copied prize.
void GameManager::SetBaordFieldValue() {
  currentBetValue = AppController::CurrrtBetValue;
  currentGoalsValue = AppController::CurrentGoalValue;
  currentPrizeValue = AppController::CurrentPrizeValue;
  SetPowerDiceSeriveOption();
  SetGamePrizeValue();
  GoalsText->text = std::to_string(currentGoalsValue);
  BetText->text = std::to_string(currentBetValue);
  // Stays on until one of the game-over checks turns it off.
  AppController::IsTileClickSeriveOn = true;
}

void GameManager::SetGamePrizeValue() {
  PrizeText->text = currentPrizeValue != 0 ? std::to_string(currentPrizeValue) : kNoPrize;
}

// Draws 0 for player 1 or 1 for player 2. A single-player match starts with player 1 and makes no
// draw. In a computer match player 2 is the computer, whose cup tap is scheduled here because no
// person will press for it.
void GameManager::TurnDeciderFun() {
  AppController::Player_Turn = Turn::PLAYER_1;
  IsComputerTurnFound = false;
  if (twoPlayerMode() && runtime().random().range(0, kTurnsPerRound) == 1) {
    AppController::Player_Turn = Turn::PLAYER_2;
    if (computerMode()) {
      IsComputerTurnFound = true;
      invoke("AITurnCallFun", kComputerFirstMoveDelay);
      // Takes the same delay as the scheduled call above, so the shown tap and the real roll stay
      // in step; change both together.
      AIControllerScript->showCupTapIn(kComputerFirstMoveDelay);
    }
  }
  uI_ControllerScript->SetCurrentPlayerTurnFaceGlowValue(AppController::Player_Turn);
  ActiveRoundIndicatorArrow(AppController::Player_Turn);
  ShowPlayerTurnInText(AppController::Player_Turn);
}

// Passes the turn, then updates the round, then checks for the end. The order matters:
// RoundCounter1 reads the new mover and the turn counter, and the game-over test reads the round
// it has counted. In single-player mode the turn counter is not touched, so while it stands at 2
// each turn ends a round.
void GameManager::TurnUpDater() {
  if (twoPlayerMode()) {
    if (AppController::Player_Turn == Turn::PLAYER_1) {
      AppController::Player_Turn = Turn::PLAYER_2;
      if (computerMode()) {
        IsComputerTurnFound = true;
        invoke("AITurnCallFun", kComputerMoveDelay);
        AIControllerScript->showCupTapIn(kComputerMoveDelay);
      }
    } else {
      IsComputerTurnFound = false;
      AppController::Player_Turn = Turn::PLAYER_1;
    }
    // Compares the old value, then decrements. From 2 the first switch leaves 1 and the round goes
    // on; from 1 the second switch passes the test and the counter returns to 2, which
    // RoundCounter1 takes as the end of the round.
    if (PlayerTurnCounter-- == 1) {
      PlayerTurnCounter = kTurnsPerRound;
      // roundCounter still names the finished round here; RoundCounter1 moves on later and
      // switches that round's markers off.
      ActiveRoundIndicatorArrow(AppController::Player_Turn);
    }
  }
  uI_ControllerScript->SetCurrentPlayerTurnFaceGlowValue(AppController::Player_Turn);
  ShowPlayerTurnInText(AppController::Player_Turn);
  RoundCounter1();
  // The turn counter is back at its full value only when both players have moved, so the first
  // player's last turn cannot end the match.
  if (roundCounter >= kRoundCount && PlayerTurnCounter >= kTurnsPerRound) {
    runtime().log().write("CALL GAME OVER FUN ");
    runGameOverCheckOfMode();
  }
}

void GameManager::runGameOverCheckOfMode() {
  if (twoPlayerMode()) {
    CHECKGAMEOVER_TWOPLAYER(GrandTotalScorePlayer1, GrandTotalScorePlayer2, roundCounter);
  } else {
    CHECKGAMEOVER_SINGLEPLAYER1(GrandTotalScorePlayer1, roundCounter);
  }
}

// roundCounter is a zero-based index into the round fields. After the last round it equals their
// number, so no marker moves and the size test keeps the array accesses in range.
void GameManager::RoundCounter1() {
  if (PlayerTurnCounter == kTurnsPerRound) ++roundCounter;
  if (roundCounter < static_cast<int>(P1_ShowRoundFieldTextDataArryObj.size())) {
    if (twoPlayerMode()) {
      showTwoPlayerRound();
    } else {
      showSinglePlayerRound();
    }
    // Cleared at every turn switch within the rounds, not just at a round's end, so the next mover
    // starts without the previous player's points.
    CurrentLevelTotalpointScore = {};
  }
  uI_ControllerScript->RoundUpSoundclipFun();
}

// The marker moves to the mover's field of the round; the other player's stops pulsing.
void GameManager::showTwoPlayerRound() {
  const auto round = static_cast<std::size_t>(roundCounter);
  // The test keeps round - 1 from wrapping round to a huge unsigned index in the first round.
  if (round > 0) {
    showRoundMarker(P1_ShowRoundFieldTextDataArryObj[round - 1], false, false);
    showRoundMarker(P2_ShowRoundFieldTextDataArryObj[round - 1], false, false);
  }
  engine::SceneObject* p1Field = P1_ShowRoundFieldTextDataArryObj[round];
  engine::SceneObject* p2Field = P2_ShowRoundFieldTextDataArryObj[round];
  const bool p1Moves = AppController::Player_Turn == Turn::PLAYER_1;
  showRoundMarker(p1Moves ? p1Field : p2Field, true, true);
  // Stops the animation alone; the waiting player's marker image is left as it was.
  showRoundMarkerAnimator(p1Moves ? p2Field : p1Field, false);
  // Index 5 is the first above the limit of 4. The position is absolute, so setting it again on
  // later turns does not scroll further.
  if (roundCounter > kLastRoundBeforeScroll) {
    p2Field->parent()->setLocalPosition(kScrolledColumn);
    p1Field->parent()->setLocalPosition(kScrolledColumn);
  }
}

void GameManager::showSinglePlayerRound() {
  const auto round = static_cast<std::size_t>(roundCounter);
  if (round > 0) showRoundMarker(P1_ShowRoundFieldTextDataArryObj[round - 1], false, false);
  engine::SceneObject* field = P1_ShowRoundFieldTextDataArryObj[round];
  showRoundMarker(field, true, true);
  if (roundCounter > kLastRoundBeforeScroll) field->parent()->setLocalPosition(kScrolledColumn);
}

// Shows the marker image of the given player and hides the other's in the current round. Only
// player 1's array is measured, so player 2's must be as long.
void GameManager::ActiveRoundIndicatorArrow(AppController::PlayerTurn PlayerTurn) {
  const auto round = static_cast<std::size_t>(roundCounter);
  if (round < P1_ShowRoundFieldTextDataArryObj.size()) {
    engine::SceneObject& p1Marker = round_field::marker(*P1_ShowRoundFieldTextDataArryObj[round]);
    p1Marker.get<engine::Image>()->setEnabled(PlayerTurn == Turn::PLAYER_1);
    const bool p2Moves = PlayerTurn == Turn::PLAYER_2;
    showRoundMarker(P2_ShowRoundFieldTextDataArryObj[round], p2Moves, p2Moves);
  }
  // Runs even when no round field is left, so the free-roll banner never outlasts this call.
  FreelRollDiceObj->setActive(false);
}

// Image and animation are switched separately because a marker can stay visible without pulsing.
void GameManager::showRoundMarker(engine::SceneObject* roundField, bool image, bool animator) {
  round_field::marker(*roundField).get<engine::Image>()->setEnabled(image);
  showRoundMarkerAnimator(roundField, animator);
}

void GameManager::showRoundMarkerAnimator(engine::SceneObject* roundField, bool animator) {
  round_field::marker(*roundField).get<engine::Animator>()->setEnabled(animator);
}

// In single-player mode the banner appears with whatever text it already holds. It is hidden again
// by a delayed call after 1.5 seconds.
void GameManager::ShowPlayerTurnInText(AppController::PlayerTurn PlayerTurn) {
  if (twoPlayerMode()) match::setText(*PlayerTurnshopPopUpOj, turnBannerText(PlayerTurn));
  PlayerTurnshopPopUpOj->setActive(true);
  invoke("DelayPlayerTurnshopPopeEnableFalse", kTurnBannerSeconds);
}

void GameManager::DelayPlayerTurnshopPopeEnableFalse() { PlayerTurnshopPopUpOj->setActive(false); }

// Does nothing before the last round is over, and the flag lets the result dialog open once.
// Reaching the goal exactly is a win: with a goal of 5000, a total of 5000 wins and 4950 loses.
void GameManager::CHECKGAMEOVER_SINGLEPLAYER1(int GrandTotalScore, int currentRound) {
  if (currentRound < static_cast<int>(P1_ShowRoundFieldTextDataArryObj.size()) || IsGameOverFound) {
    return;
  }
  IsGameOverFound = true;
  IsSignlePlayerWinFound = GrandTotalScore >= currentGoalsValue;
  uI_ControllerScript->GameOverDialoge_SinglePlayer(IsSignlePlayerWinFound, GrandTotalScorePlayer1);
  AppController::IsTileClickSeriveOn = false;
}

void GameManager::CHECKGAMEOVER_TWOPLAYER(int GrandTotalScoreP1, int GrandTotalScoreP2,
                                          int currentRound) {
  IsPlayerOneWinerFound = false;
  ISPlayerTwoWinnerFound = false;
  if (currentRound < static_cast<int>(P1_ShowRoundFieldTextDataArryObj.size()) || IsGameOverFound) {
    return;
  }
  // Raised before the result is worked out, so later calls stop at the guard and the dialog is not
  // opened twice.
  IsGameOverFound = true;
  if (GrandTotalScoreP1 > GrandTotalScoreP2 || GrandTotalScoreP1 >= currentGoalsValue) {
    IsPlayerOneWinerFound = true;
  } else if (GrandTotalScoreP2 > GrandTotalScoreP1 || GrandTotalScoreP2 >= currentGoalsValue) {
    ISPlayerTwoWinnerFound = true;
  }
  AppController::IsTileClickSeriveOn = false;
  const bool player1Won = IsPlayerOneWinerFound;
  const bool goalReached = GrandTotalScoreP1 >= currentGoalsValue;
  runtime().log().write(fmt::format("Player 1 won : {}", player1Won));
  runtime().log().write(fmt::format("Player 1 reached the goal : {}", goalReached));
  if (twoPlayerMode()) {
    uI_ControllerScript->GameOverDialoge_Multiplayer(
        goalReached, player1Won, GrandTotalScorePlayer1, GrandTotalScorePlayer2);
  }
}
