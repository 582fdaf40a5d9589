#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui/text_label.h"
#include "game/rules/match_rules.h"
#include "game/rules/row_scoring.h"
#include "game/state/app_controller.h"

class UI_Controller;
class FarkleDustBinController;
class AIController;

// The match controller of the game-play scene: the dice, the board rows, the turn and round
// counters, the turn's flags, the power-dice flags and the score sheet, and the cycle of turns
// and rounds that drives them. Its operations live beside the subsystem they serve:
// turns (game_manager_turns), dice (_dice), board rows (_board), banking (_banking), power dice
// (_powers, _power_uses), in game/rules the roll analysis (_analysis), row scoring (_scoring) and
// the score sheet (_score_sheet), and in game/opponent the computer's turn (_computer_turn).
class GameManager : public engine::Component {
 public:
  static constexpr int kRoundCount = rules::kRoundCount;
  using RoundScores = std::array<int, kRoundCount>;
  // The score of each row of the turn in progress; the last entry carries the rows set aside
  // before a free roll, whose rows start again at the first.
  static constexpr std::size_t kTurnRowEntries = 10;
  static constexpr std::size_t kCarriedRowsEntry = kTurnRowEntries - 1;
  using TurnRowScores = std::array<int, kTurnRowEntries>;
  // The alert of a refused throw or bank while the row holds a die that scores nothing.
  static constexpr const char* kWrongDiceAlert = "WRONG DICE SELECT";

  std::string_view typeName() const override { return "GameManager"; }
  void describe(engine::Members& members) override;
  void awake() override;
  void start() override;
  // The score sheet and flags that outlive a match scene, as a new run of the game has them.
  static void resetRunState();

  // --- Fields, in the order the scene knows them ---
  engine::TextLabel* BetText = nullptr;
  engine::TextLabel* PrizeText = nullptr;
  engine::TextLabel* GoalsText = nullptr;
  engine::TextLabel* P1_AllRoundTotalScoreDisplayText = nullptr;
  engine::TextLabel* P2_AllRoundTotalScoreDisplayText = nullptr;
  engine::SceneObject* PowerDiceObj_SPObj = nullptr;
  engine::SceneObject* PowerDiceObj_MPObj = nullptr;
  engine::SceneObject* FarkleImageObj = nullptr;
  engine::SceneObject* FreelRollDiceObj = nullptr;
  engine::SceneObject* AITurnPopObj = nullptr;
  engine::SceneObject* PlayerTurnshopPopUpOj = nullptr;
  std::vector<engine::SceneObject*> P1_ShowRoundFieldTextDataArryObj;
  std::vector<engine::SceneObject*> P2_ShowRoundFieldTextDataArryObj;
  std::vector<engine::Picture> RollDicesSpritesArr;
  std::vector<engine::Picture> StraightDiceForBoard;
  std::vector<engine::SceneObject*> RollDicesArr;
  std::vector<engine::Vec3> RollDiceOutPlacePosArr;
  std::vector<engine::SceneObject*> BoardLevelObjArr;
  std::vector<engine::Vec3> totalBonusScorelinePosArr;
  engine::SceneObject* CollectScoreBtn = nullptr;
  engine::SceneObject* FarkleMinusBtn = nullptr;
  engine::SceneObject* Re_RollDiceBtn = nullptr;
  engine::SceneObject* ScoreDoubleBtn = nullptr;
  int rollDiceFlipLevel = 0;
  int roundCounter = 0;
  std::vector<engine::SceneObject*> NumberOfDiceRollObj_FromBaskitlist;
  UI_Controller* uI_ControllerScript = nullptr;
  FarkleDustBinController* farkleDustBinController = nullptr;
  AIController* AIControllerScript = nullptr;
  static inline bool IsComputerTurnFound = false;
  bool IsFarkleFound = false;
  bool IsFreeRollDiceFound = false;
  bool IsDoubleScorePowerFound = false;

 private:
  static void clearScoreSheet();

  bool IsReRollDicePowerServiceUsed_P1 = false;
  bool IsCurrentScoreDoublePowerSeriveUsed_P1 = false;
  bool IsFarkleFreePowerSeriveUSed_P1 = false;

 public:
  bool IsReRollDicePowerServiceUsed_P2 = false;
  bool IsCurrentScoreDoublePowerSeriveUsed_P2 = false;
  bool IsFarkleFreePowerSeriveUSed_P2 = false;

 private:
  int currentBetValue = 0;
  int currentPrizeValue = 0;
  int currentGoalsValue = 0;
  engine::SceneObject* currentlevelObj_ARD_WRT_RD_Count = nullptr;

 public:
  static inline engine::WeakRef<GameManager> GM_INSTANCE;

 private:
  int PlayerTurnCounter = 2;
  int LevelDiceIndexCounter = 0;
  bool throwAwaitsAnalysis = false;
  bool farkleThrowOnShow = false;

 public:
  std::vector<engine::SceneObject*> GetAcitveHighlightDiceslist;
  static inline TurnRowScores CurrentLevelTotalpointScore{};
  int tempvalue = 0;
  static inline RoundScores P1_CurrentRoundTotalScore{};
  static inline RoundScores P1_AllRoundTotalPointScore{};
  static inline RoundScores P2_CurrentRoundTotalScore{};
  static inline RoundScores P2_AllRoundTotalPointScore{};
  int CurrentRowFarkleCountP2 = 0;
  int currentRowFarkleCountP1 = 0;
  static inline bool IsAI_CurrentRowFarkleCountFound = false;

 private:
  int playerTwoFarkleCounte = 0;
  int CurrentRoundTotalScore_P1 = 0;
  int CurrentRoundTotalScore_P2 = 0;
  int GrandTotalScorePlayer1 = 0;
  int GrandTotalScorePlayer2 = 0;
  bool IsSignlePlayerWinFound = false;
  bool IsPlayerOneWinerFound = false;
  bool ISPlayerTwoWinnerFound = false;

 public:
  static inline bool IsGameOverFound = false;

  // --- Turns and rounds ---
  void RoundCounter1();

  // --- Dice and the cup ---
  void DiceShoot_NumberOfDiceShootRandomly_FromCupClikRoll();
  void ResetAllRollDicePosAndEnableFalse_BeforeReRollDices();
  void SetAllDicesIntolist_ForFlipRoll();
  void RemoveSelectedDiceFromlist(engine::SceneObject* useDice);
  void AddDeSelectedDiceFromlist(engine::SceneObject* unselectedDice);
  bool IsFoundShootDicesSelectOnDiceClick();
  bool IsFoundRemaingUnSelectedRollDiceAvaible();
  bool IsFoundWrongSelectDiceActiveInBoard();
  // Between a throw and its roll analysis the dice are not lit yet, so a tap cannot tell
  // whether a die leaves the free list; such taps are ignored.
  bool awaitsRollAnalysis() const { return throwAwaitsAnalysis; }
  // A farkle's throw stays on the table, under its banner, before its consequences run: the
  // players read what was thrown, and the dice and the cup wait until then.
  bool showsFarkleThrow() const { return farkleThrowOnShow; }

  // --- Board rows ---
  void GetActiveBoardLevel_StarightDice_OnClickAfterRollDice(engine::SceneObject* ClickDiceObj,
                                                             int clickDiceNumber);
  void GetDeActiveClickDice(engine::SceneObject* clickDice, bool isRollDiceClick);
  void RollDiceFlipLevelCounter();

  // --- Banking, farkle and free roll ---
  void CollectPoint();
  bool IsFoundFreeRollDiceFound();

  // --- Power dice ---
  void ReRollDiceSerive_ButtonFun();
  void DoubleScoreButtonFun();
  void FarkleMinusPowerButtonFun();

  // --- Take all ---
  // Whether the player to move may set aside every lit die of the throw at once: the throw has
  // been looked at, its dice may be tapped, and a lit die is still free.
  bool mayTakeAllLitDice();
  // Sets those dice aside one after the other, in the dice's order, each as a tap on it would.
  void takeAllLitDice();

  // --- Roll analysis and row scoring ---
  void GetActiveHighlighterOfMatchedDices_WRT_Rules();
  void ScoreOFCurrentLevelBoard();

  // --- The turn in play, as the score sheet counts it ---
  // The points on the rows of the turn so far, and what banking them makes of the mover's total.
  int turnPointsInPlay();
  int moversTotalAfterBank();

  // --- The computer's turn ---
  bool ISFoundCurrent_AITurn();
  void ShowCurrrentAITurnPopUpText();
  bool IsFoundPowerUpsSeriveOn();
  void AI_CollectPoint();
  void AI_MinusFarkle();
  void AI_RERollDicePowerServiceUSe();
  void AI_DoubleScorePowerSericeUse();

 private:
  // Turns and rounds.
  void CheckInstance();
  void SetBaordFieldValue();
  void SetGamePrizeValue();
  void TurnDeciderFun();
  void TurnUpDater();
  void ActiveRoundIndicatorArrow(AppController::PlayerTurn PlayerTurn);
  void ShowPlayerTurnInText(AppController::PlayerTurn PlayerTurn);
  void DelayPlayerTurnshopPopeEnableFalse();
  void CHECKGAMEOVER_SINGLEPLAYER1(int GrandTotalScore, int currentRound);
  void CHECKGAMEOVER_TWOPLAYER(int GrandTotalScoreP1, int GrandTotalScoreP2, int currentRound);
  void runGameOverCheckOfMode();
  void showTwoPlayerRound();
  void showSinglePlayerRound();
  void showRoundMarker(engine::SceneObject* roundField, bool image, bool animator);
  void showRoundMarkerAnimator(engine::SceneObject* roundField, bool animator);

  // Dice.
  void GetIntractibleFalseOnDiceShoot_GetCollectScoreAndPowerButton();
  void moveOnToTheNextRow();

  // Board rows.
  void SetDiceWithDecentingOrderShifting();
  void ShiftBoardCurrentLevelDicePreviousPos();
  void SetLevelObj_WRT_RollDiceflipLevel();
  void GetClickSeriveOff_Of_PrviousLevelActiveDicesOFBoard();
  void PrevSelecteBoardlLevelObjAllDiceTexAndArrowDiable();
  void ResetBoardLevel_AllActiveDicesValue();
  std::vector<engine::SceneObject*> occupiedSlotsOfCurrentRow() const;

  // Banking, farkle and free roll.
  void bankTurn();
  void DelayToFalseCollectButton();
  void GeActiveAndDeAvtive_CollectScoreButton();
  void CheckToPowerServiceOn_IFFarkleCome();
  void GetCollectAndOTherPowerButtonFAlse_WhenFaklePowerUSeSeriveON();
  void GetTemporarySelectShootDices_IF_FarkleFound();
  void PowerButtonTrueFalse();
  void ResetDicesValueAnd_ResetOtherValue_OnFarkleFound();
  void ResetDicesPosAndValue_OnFreeRollDiceFound();
  void resetAllDices();
  void resetBoard();
  void restartRows();
  void hideFarkleAndFreeRollBanners();

  // Power dice.
  void SetPowerDiceSeriveOption();
  void GetEnableTrueTwoPowerButtton();
  bool CheckIsPlayerPower_PlayerPrefValueNotZero();
  void GetIntractibleTrue_OrPlayerPwerDice();
  void GetIntractibleFalse_OrPlayerPwerDice();
  void showPowerButtonsAfterFarkleReset();
  void Player1_USePowerDice_SetPrefsValue();
  void MultiPlayer_USePowerDice_SetPrefsValue(bool IsinglePlayerUSePowerChips);
  void ResetFArkle_BoardAppearValue();
  void showPowerButtonsAfterFarkleMinus();
  void spendPowerChip(AppController::PlayerTurn player, engine::SceneObject& counter);
  // The steps of the powers that a person's press and the computer share.
  bool& reRollUsedBy(AppController::PlayerTurn player);
  bool& doubleScoreUsedBy(AppController::PlayerTurn player);
  bool& farkleMinusUsedBy(AppController::PlayerTurn player);
  void appendPowerMark(AppController::PlayerTurn player, const char* mark);
  void payPowerChip(AppController::PlayerTurn player);
  void prepareReRoll();
  void takeTwoPlayerReRoll(AppController::PlayerTurn player);
  void throwReRoll();
  void doubleAndBank(AppController::PlayerTurn player);
  void hideDoubleScoreWhenBothUsed();
  void cancelFarkle(AppController::PlayerTurn player);

  // Roll analysis.
  void GetActiveDiceHighlighterBulb(const std::vector<engine::SceneObject*>& pr_HighlightDiceslist);
  void declareFarkle();

  // Row scoring.
  int GetScore_WITH_RespectRules_OFCurrentActiveLevelObj(
      const std::vector<engine::SceneObject*>& TempDicelist);
  void showDiceScoreTag(engine::SceneObject* slot, const rules::SlotScore& score);
  int GetActiveComboLine_ObjAndGetScore(int DiceNumber, int firstPairdice_IndexNumber);
  void GetDeActiveComboLine_Obj();

  // Score sheet.
  void CurrentRoundCalculateAndDisplayTotalPointScore(int TempCurrentLevelPointScore);
  void FreeRollDice_Other_ScoreCalculationSetFun(int pr_TempCurrentLevelPointScore);
  void ShowCurrentRoundTotalScore_Player1();
  void ShowCurrentRoundTotalScore_Player2();
  void ShowFarkleTextAsRed_P1(engine::SceneObject* FieldObj, const std::string& stValue, int value);
  void ShowFarkleTextAsRed_P2(engine::SceneObject* FieldObj, const std::string& stValue, int value);
  void ShowCurrentRound_DoubleTotalScore__Player1();
  void ShowCurrentRound_DoubleTotalScore__Player2();
  void showMoversRound();
  void carryTurnRowsIntoFreeRoll();
  // One player's side of the score sheet.
  struct SheetColumn {
    RoundScores& working;
    RoundScores& committed;
    std::vector<engine::SceneObject*>& fields;
    int& grandTotal;
    engine::TextLabel* grandTotalText;
  };
  SheetColumn sheetColumnOf(AppController::PlayerTurn player);
  void commitRound(const SheetColumn& column);
  void doubleRound(const SheetColumn& column);
  void showMark(const SheetColumn& column, engine::SceneObject* field, const std::string& mark,
                int value);

  // The computer's turn.
  void AITurnCallFun();
  void AI_SelectShootRightAcitveDiceFun();
  void DelayToOffAIPopOb();
};
