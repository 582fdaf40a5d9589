#include "game/match/game_manager.h"

#include "game/match/farkle_dust_bin_controller.h"
#include "game/opponent/ai_controller.h"
#include "menus/ui_controller.h"

void GameManager::describe(engine::Members& members) {
  members.field("BetText", BetText)
      .field("PrizeText", PrizeText)
      .field("GoalsText", GoalsText)
      .field("P1_AllRoundTotalScoreDisplayText", P1_AllRoundTotalScoreDisplayText)
      .field("P2_AllRoundTotalScoreDisplayText", P2_AllRoundTotalScoreDisplayText)
      .field("PowerDiceObj_SPObj", PowerDiceObj_SPObj)
      .field("PowerDiceObj_MPObj", PowerDiceObj_MPObj)
      .field("FarkleImageObj", FarkleImageObj)
      .field("FreelRollDiceObj", FreelRollDiceObj)
      .field("AITurnPopObj", AITurnPopObj)
      .field("PlayerTurnshopPopUpOj", PlayerTurnshopPopUpOj)
      .field("P1_ShowRoundFieldTextDataArryObj", P1_ShowRoundFieldTextDataArryObj)
      .field("P2_ShowRoundFieldTextDataArryObj", P2_ShowRoundFieldTextDataArryObj)
      .field("RollDicesSpritesArr", RollDicesSpritesArr)
      .field("StraightDiceForBoard", StraightDiceForBoard)
      .field("RollDicesArr", RollDicesArr)
      .field("RollDiceOutPlacePosArr", RollDiceOutPlacePosArr)
      .field("BoardLevelObjArr", BoardLevelObjArr)
      .field("totalBonusScorelinePosArr", totalBonusScorelinePosArr)
      .field("CollectScoreBtn", CollectScoreBtn)
      .field("FarkleMinusBtn", FarkleMinusBtn)
      .field("Re_RollDiceBtn", Re_RollDiceBtn)
      .field("ScoreDoubleBtn", ScoreDoubleBtn)
      .field("rollDiceFlipLevel", rollDiceFlipLevel)
      .field("roundCounter", roundCounter)
      .field("NumberOfDiceRollObj_FromBaskitlist", NumberOfDiceRollObj_FromBaskitlist)
      .field("uI_ControllerScript", uI_ControllerScript)
      .field("farkleDustBinController", farkleDustBinController)
      .field("AIControllerScript", AIControllerScript)
      .field("IsComputerTurnFound", IsComputerTurnFound)
      .field("IsFarkleFound", IsFarkleFound)
      .field("IsFreeRollDiceFound", IsFreeRollDiceFound)
      .field("IsDoubleScorePowerFound", IsDoubleScorePowerFound)
      .field("IsReRollDicePowerServiceUsed_P1", IsReRollDicePowerServiceUsed_P1)
      .field("IsCurrentScoreDoublePowerSeriveUsed_P1", IsCurrentScoreDoublePowerSeriveUsed_P1)
      .field("IsFarkleFreePowerSeriveUSed_P1", IsFarkleFreePowerSeriveUSed_P1)
      .field("IsReRollDicePowerServiceUsed_P2", IsReRollDicePowerServiceUsed_P2)
      .field("IsCurrentScoreDoublePowerSeriveUsed_P2", IsCurrentScoreDoublePowerSeriveUsed_P2)
      .field("IsFarkleFreePowerSeriveUSed_P2", IsFarkleFreePowerSeriveUSed_P2)
      .field("currentBetValue", currentBetValue)
      .field("currentPrizeValue", currentPrizeValue)
      .field("currentGoalsValue", currentGoalsValue)
      .field("currentlevelObj_ARD_WRT_RD_Count", currentlevelObj_ARD_WRT_RD_Count)
      .field("GM_INSTANCE", GM_INSTANCE)
      .field("PlayerTurnCounter", PlayerTurnCounter)
      .field("LevelDiceIndexCounter", LevelDiceIndexCounter)
      .field("GetAcitveHighlightDiceslist", GetAcitveHighlightDiceslist)
      .field("CurrentLevelTotalpointScore", CurrentLevelTotalpointScore)
      .field("tempvalue", tempvalue)
      .field("P1_CurrentRoundTotalScore", P1_CurrentRoundTotalScore)
      .field("P1_AllRoundTotalPointScore", P1_AllRoundTotalPointScore)
      .field("P2_CurrentRoundTotalScore", P2_CurrentRoundTotalScore)
      .field("P2_AllRoundTotalPointScore", P2_AllRoundTotalPointScore)
      .field("CurrentRowFarkleCountP2", CurrentRowFarkleCountP2)
      .field("currentRowFarkleCountP1", currentRowFarkleCountP1)
      .field("IsAI_CurrentRowFarkleCountFound", IsAI_CurrentRowFarkleCountFound)
      .field("playerTwoFarkleCounte", playerTwoFarkleCounte)
      .field("CurrentRoundTotalScore_P1", CurrentRoundTotalScore_P1)
      .field("CurrentRoundTotalScore_P2", CurrentRoundTotalScore_P2)
      .field("GrandTotalScorePlayer1", GrandTotalScorePlayer1)
      .field("GrandTotalScorePlayer2", GrandTotalScorePlayer2)
      .field("IsSignlePlayerWinFound", IsSignlePlayerWinFound)
      .field("IsPlayerOneWinerFound", IsPlayerOneWinerFound)
      .field("ISPlayerTwoWinnerFound", ISPlayerTwoWinnerFound)
      .field("IsGameOverFound", IsGameOverFound);
  // Operations that buttons, delayed calls and other scenes' bindings reach by name.
  members.operation("RoundCounter1", this, &GameManager::RoundCounter1)
      .operation("DelayPlayerTurnshopPopeEnableFalse", this,
                 &GameManager::DelayPlayerTurnshopPopeEnableFalse)
      .operation("DiceShoot_NumberOfDiceShootRandomly_FromCupClikRoll", this,
                 &GameManager::DiceShoot_NumberOfDiceShootRandomly_FromCupClikRoll)
      .operation("ResetAllRollDicePosAndEnableFalse_BeforeReRollDices", this,
                 &GameManager::ResetAllRollDicePosAndEnableFalse_BeforeReRollDices)
      .operation("SetAllDicesIntolist_ForFlipRoll", this,
                 &GameManager::SetAllDicesIntolist_ForFlipRoll)
      .operation("RollDiceFlipLevelCounter", this, &GameManager::RollDiceFlipLevelCounter)
      .operation("CollectPoint", this, &GameManager::CollectPoint)
      .operation("ReRollDiceSerive_ButtonFun", this, &GameManager::ReRollDiceSerive_ButtonFun)
      .operation("DoubleScoreButtonFun", this, &GameManager::DoubleScoreButtonFun)
      .operation("FarkleMinusPowerButtonFun", this, &GameManager::FarkleMinusPowerButtonFun)
      .operation("DelayToFalseCollectButton", this, &GameManager::DelayToFalseCollectButton)
      .operation("GetActiveHighlighterOfMatchedDices_WRT_Rules", this,
                 &GameManager::GetActiveHighlighterOfMatchedDices_WRT_Rules)
      .operation("ScoreOFCurrentLevelBoard", this, &GameManager::ScoreOFCurrentLevelBoard)
      .operation("ShowCurrrentAITurnPopUpText", this, &GameManager::ShowCurrrentAITurnPopUpText)
      .operation("DelayToOffAIPopOb", this, &GameManager::DelayToOffAIPopOb)
      .operation("AITurnCallFun", this, &GameManager::AITurnCallFun)
      .operation("AI_SelectShootRightAcitveDiceFun", this,
                 &GameManager::AI_SelectShootRightAcitveDiceFun);
}

void GameManager::awake() {
  IsComputerTurnFound = false;
  NumberOfDiceRollObj_FromBaskitlist.clear();
  CheckInstance();
  SetBaordFieldValue();
  TurnDeciderFun();
}

void GameManager::start() {
  SetAllDicesIntolist_ForFlipRoll();
  GetEnableTrueTwoPowerButtton();
  clearScoreSheet();
}

void GameManager::clearScoreSheet() {
  CurrentLevelTotalpointScore = {};
  P1_CurrentRoundTotalScore = {};
  P1_AllRoundTotalPointScore = {};
  P2_CurrentRoundTotalScore = {};
  P2_AllRoundTotalPointScore = {};
  IsGameOverFound = false;
}

void GameManager::resetRunState() {
  clearScoreSheet();
  IsComputerTurnFound = false;
  IsAI_CurrentRowFarkleCountFound = false;
}
