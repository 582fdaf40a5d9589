// The match controller's side of the computer's turn: starting it, telling the human it is
// playing, handing the computer the dice after each analysis, and the bank and the powers as
// the computer uses them.
#include <vector>

#include "engine/runtime.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/opponent/ai_controller.h"

using match::player1Moves;

namespace {

using Turn = AppController::PlayerTurn;

constexpr double kComputerPopUpSeconds = 1.0;

}  // namespace

bool GameManager::ISFoundCurrent_AITurn() { return match::computerMode() && !player1Moves(); }

void GameManager::ShowCurrrentAITurnPopUpText() {
  AITurnPopObj->setActive(true);
  invoke("DelayToOffAIPopOb", kComputerPopUpSeconds);
}

void GameManager::DelayToOffAIPopOb() { AITurnPopObj->setActive(false); }

bool GameManager::IsFoundPowerUpsSeriveOn() { return match::powerDiceOn(); }

// The computer taps the same cup as the human.
void GameManager::AITurnCallFun() {
  runtime().log().write("AITurn start Fun ");
  AIControllerScript->farkleDustBinController->RollDicesFun();
}

void GameManager::AI_SelectShootRightAcitveDiceFun() {
  if (!ISFoundCurrent_AITurn()) return;
  std::vector<engine::SceneObject*> thrown;
  for (engine::SceneObject* die : RollDicesArr) {
    if (die->activeSelf()) thrown.push_back(die);
  }
  startSequence(AIControllerScript->SelectAndClick_RightActiveRollDices(thrown));
}

void GameManager::AI_CollectPoint() { bankTurn(); }

void GameManager::AI_MinusFarkle() {
  if (!player1Moves()) cancelFarkle(Turn::PLAYER_2);
  ResetFArkle_BoardAppearValue();
}

void GameManager::AI_RERollDicePowerServiceUSe() {
  prepareReRoll();
  if (!player1Moves()) takeTwoPlayerReRoll(Turn::PLAYER_2);
  throwReRoll();
}

void GameManager::AI_DoubleScorePowerSericeUse() {
  if (!player1Moves()) doubleAndBank(Turn::PLAYER_2);
  hideDoubleScoreWhenBothUsed();
}
