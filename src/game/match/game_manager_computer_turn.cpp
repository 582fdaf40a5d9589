// The calls that the turn flow, the cup and the dice make into the computer's turn: starting
// it, telling the human it is playing, and handing it the dice after each analysis.
#include "engine/runtime.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"

namespace {
constexpr double kComputerPopUpSeconds = 1.0;
}  // namespace

bool GameManager::ISFoundCurrent_AITurn() {
  return match::computerMode() && !match::player1Moves();
}

void GameManager::ShowCurrrentAITurnPopUpText() {
  AITurnPopObj->setActive(true);
  invoke("DelayToOffAIPopOb", kComputerPopUpSeconds);
}

void GameManager::DelayToOffAIPopOb() { AITurnPopObj->setActive(false); }

bool GameManager::IsFoundPowerUpsSeriveOn() { return match::powerDiceOn(); }

// The computer taps the same cup as the human.
void GameManager::AITurnCallFun() {
  runtime().log().write("AITurn start Fun ");
  farkleDustBinController->RollDicesFun();
}

// Runs one second after every analysis that found no farkle. It only has something to do in the
// computer's turn, whose choice of dice arrives with the computer player.
void GameManager::AI_SelectShootRightAcitveDiceFun() {}
