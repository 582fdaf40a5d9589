/*
 * Sets up the match controller and clears the match state that belongs to the class instead of to
 * one object. The fields and operations are registered by name, then awake prepares the turn and
 * start readies the dice, the power buttons and the score sheet. The score arrays and several
 * flags are static, so they survive the controller that wrote them and have to be cleared
 * explicitly. Both start and the static resetRunState clear the sheet through the same helper, so
 * the two cannot drift apart.
 */
#include "game/match/game_manager.h"

#include "game/match/farkle_dust_bin_controller.h"
#include "game/opponent/ai_controller.h"
#include "menus/ui_controller.h"

// Operation names are plain strings, so renaming a method here also means renaming it wherever it
// is called by text: bankTurn, for example, schedules "DelayToFalseCollectButton" through invoke.
// Private methods are listed for the same reason.
void GameManager::describe(engine::Members& members) {
  // Static members are registered beside the per-object ones, though their values are shared by
  // every controller. The flags throwAwaitsAnalysis and farkleThrowOnShow are left out of the list
  // and start from their initialisers in the class.
  members.field(MEMBER(BetText))
      .field(MEMBER(PrizeText))
      .field(MEMBER(GoalsText))
      .field(MEMBER(P1_AllRoundTotalScoreDisplayText))
      .field(MEMBER(P2_AllRoundTotalScoreDisplayText))
      .field(MEMBER(PowerDiceObj_SPObj))
      .field(MEMBER(PowerDiceObj_MPObj))
      .field(MEMBER(FarkleImageObj))
      .field(MEMBER(FreelRollDiceObj))
      .field(MEMBER(AITurnPopObj))
      .field(MEMBER(PlayerTurnshopPopUpOj))
      .field(MEMBER(P1_ShowRoundFieldTextDataArryObj))
      .field(MEMBER(P2_ShowRoundFieldTextDataArryObj))
      .field(MEMBER(RollDicesSpritesArr))
      .field(MEMBER(StraightDiceForBoard))
      .field(MEMBER(RollDicesArr))
      .field(MEMBER(RollDiceOutPlacePosArr))
      .field(MEMBER(BoardLevelObjArr))
      .field(MEMBER(totalBonusScorelinePosArr))
      .field(MEMBER(CollectScoreBtn))
      .field(MEMBER(FarkleMinusBtn))
      .field(MEMBER(Re_RollDiceBtn))
      .field(MEMBER(ScoreDoubleBtn))
      .field(MEMBER(rollDiceFlipLevel))
      .field(MEMBER(roundCounter))
      .field(MEMBER(NumberOfDiceRollObj_FromBaskitlist))
      .field(MEMBER(uI_ControllerScript))
      .field(MEMBER(farkleDustBinController))
      .field(MEMBER(AIControllerScript))
      .field(MEMBER(IsComputerTurnFound))
      .field(MEMBER(IsFarkleFound))
      .field(MEMBER(IsFreeRollDiceFound))
      .field(MEMBER(IsDoubleScorePowerFound))
      .field(MEMBER(IsReRollDicePowerServiceUsed_P1))
      .field(MEMBER(IsCurrentScoreDoublePowerSeriveUsed_P1))
      .field(MEMBER(IsFarkleFreePowerSeriveUSed_P1))
      .field(MEMBER(IsReRollDicePowerServiceUsed_P2))
      .field(MEMBER(IsCurrentScoreDoublePowerSeriveUsed_P2))
      .field(MEMBER(IsFarkleFreePowerSeriveUSed_P2))
      .field(MEMBER(currentBetValue))
      .field(MEMBER(currentPrizeValue))
      .field(MEMBER(currentGoalsValue))
      .field(MEMBER(currentlevelObj_ARD_WRT_RD_Count))
      .field(MEMBER(GM_INSTANCE))
      .field(MEMBER(PlayerTurnCounter))
      .field(MEMBER(LevelDiceIndexCounter))
      .field(MEMBER(GetAcitveHighlightDiceslist))
      .field(MEMBER(CurrentLevelTotalpointScore))
      .field(MEMBER(tempvalue))
      .field(MEMBER(P1_CurrentRoundTotalScore))
      .field(MEMBER(P1_AllRoundTotalPointScore))
      .field(MEMBER(P2_CurrentRoundTotalScore))
      .field(MEMBER(P2_AllRoundTotalPointScore))
      .field(MEMBER(CurrentRowFarkleCountP2))
      .field(MEMBER(currentRowFarkleCountP1))
      .field(MEMBER(IsAI_CurrentRowFarkleCountFound))
      .field(MEMBER(playerTwoFarkleCounte))
      .field(MEMBER(CurrentRoundTotalScore_P1))
      .field(MEMBER(CurrentRoundTotalScore_P2))
      .field(MEMBER(GrandTotalScorePlayer1))
      .field(MEMBER(GrandTotalScorePlayer2))
      .field(MEMBER(IsSignlePlayerWinFound))
      .field(MEMBER(IsPlayerOneWinerFound))
      .field(MEMBER(ISPlayerTwoWinnerFound))
      .field(MEMBER(IsGameOverFound));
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
      .operation("CheckToPowerServiceOn_IFFarkleCome", this,
                 &GameManager::CheckToPowerServiceOn_IFFarkleCome)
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
  // Being static, the flag may still be true from an earlier match, and CollectPoint ignores the
  // collect button for as long as it is.
  IsComputerTurnFound = false;
  // An empty list is also how IsFoundFreeRollDiceFound recognises that all the dice are set aside,
  // so the list must be refilled before play; start does that.
  NumberOfDiceRollObj_FromBaskitlist.clear();
  CheckInstance();
  SetBaordFieldValue();
  TurnDeciderFun();
}

void GameManager::start() {
  // The same call follows the clearing of the free list in restartRows, so a new match and a new
  // turn begin with their dice listed the same way.
  SetAllDicesIntolist_ForFlipRoll();
  GetEnableTrueTwoPowerButtton();
  // The sheet is cleared only here, after awake has run, so code called from awake can still see
  // the previous match's scores and game-over flag.
  clearScoreSheet();
}

void GameManager::clearScoreSheet() {
  // Assigning an empty initialiser zeroes all ten entries, including the last, which carries rows
  // over from before a free roll: with 300 in entry 0 and 1500 in entry 9, both become 0.
  CurrentLevelTotalpointScore = {};
  P1_CurrentRoundTotalScore = {};
  P1_AllRoundTotalPointScore = {};
  P2_CurrentRoundTotalScore = {};
  P2_AllRoundTotalPointScore = {};
  // The per-object totals, such as GrandTotalScorePlayer1, are not touched, since a static method
  // has no controller to reach them through.
  IsGameOverFound = false;
}

// Needs no live controller, and leaves GM_INSTANCE as it is.
void GameManager::resetRunState() {
  clearScoreSheet();
  IsComputerTurnFound = false;
  // Neither awake nor clearScoreSheet resets this flag itself, so it needs its own line here.
  IsAI_CurrentRowFarkleCountFound = false;
}
