/*
 * Runs the bet screen for matches with a second side: it fills the two-player wallet on opening,
 * writes one of two bet tables onto the buttons and copies the chosen bet and goal into the app
 * state before the match scene loads. Bets travel from table to label to slectedPointValue, so a
 * label write is followed by a read of the chosen button. The start path hands on
 * slectedPointValue and CurrentGoalsValue as they stand, so both must be current by then.
 */
#include "menus/multi_player_bet_selection_script.h"

#include <array>
#include <string>

#include "engine/runtime.h"
#include "game/rules/saturating.h"
#include "game/state/app_controller.h"
#include "menus/bet_buttons.h"
#include "menus/dialog_opening.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"
#include "menus/power_dice_option.h"
#include "menus/ui_controller.h"
#include "menus/wallet_movement.h"

namespace {

// A bet button shows one number: its bet.
constexpr std::size_t kBetColumn = 0;

using Mode = AppController::GamePlayMode;
using Turn = AppController::PlayerTurn;

constexpr double kLoadDelaySeconds = 0.1;
// One constant both registers the operation in describe and names it to invoke, so the two
// spellings cannot part.
constexpr const char* kDelayToLoadScene = "DelayToLoadScene";

// The mode is part of the tag, so player 2's balances against the computer are kept apart from
// player 2's on a shared device.
void giveStartingAmounts(WalletMovement& movement, Turn player, Mode mode) {
  movement.twoPlayerBalances(playerTag(player, mode), MultiPlayerBetSelectionScript::kStartChips,
                             MultiPlayerBetSelectionScript::kStartPowerChips);
}

}  // namespace

void MultiPlayerBetSelectionScript::describe(engine::Members& members) {
  members.field(MEMBER(Bet1_SelectionTextArry))
      .field(MEMBER(Bet2_SelectionTextArry))
      .field(MEMBER(Bet3_SelectionTextArry))
      .field(MEMBER(Bet4_SelectionTextArry))
      .field(MEMBER(Bet5_SelectionTextArry))
      .field(MEMBER(GoaldDisplayText))
      .field(MEMBER(slectedPointValue))
      .field(MEMBER(GoalSValue))
      .field(MEMBER(UsePowerGoalsValue))
      .field(MEMBER(ShopBtn))
      .field(MEMBER(DefaultSelectedGoaldUIBtnOb))
      .field(MEMBER(INAppDialoge))
      .field(MEMBER(CurrentGoalsValue))
      .field(MEMBER(uI_ControllerScipt))
      .field(MEMBER(BetValueArr_BeforePowerDiceOFF))
      .field(MEMBER(BetValueArr_AfterPowerDiceON))
      .operation("SetBeforeChangeBetValue_MultiPlayer", this,
                 &MultiPlayerBetSelectionScript::SetBeforeChangeBetValue_MultiPlayer)
      .operation("SetAfterChangeBetValue_MultiPlayer", this,
                 &MultiPlayerBetSelectionScript::SetAfterChangeBetValue_MultiPlayer)
      .operation("SelectBet_Fun", this, &MultiPlayerBetSelectionScript::SelectBet_Fun)
      .operation("StartGameMultiMode", this, &MultiPlayerBetSelectionScript::StartGameMultiMode)
      .operation("SetValueBeforeLoadGamePlayScreen", this,
                 &MultiPlayerBetSelectionScript::SetValueBeforeLoadGamePlayScreen)
      .operation(kDelayToLoadScene, this, &MultiPlayerBetSelectionScript::DelayToLoadScene);
}

// Every visit starts both sides (or the computer) afresh, whatever the last match left, and
// before the controller's first frame shows the counters.
void MultiPlayerBetSelectionScript::awake() {
  WalletMovement movement;
  switch (AppController::gamePlayMode) {
    case Mode::MULTI_PLAYER:
      giveStartingAmounts(movement, Turn::PLAYER_1, Mode::MULTI_PLAYER);
      giveStartingAmounts(movement, Turn::PLAYER_2, Mode::MULTI_PLAYER);
      movement.store();
      ShopBtn->setActive(false);
      return;
    case Mode::VsCOMPUTER:
      // Player 1 is left out: the human plays from the single-player wallet, whose balance must
      // survive the visit.
      giveStartingAmounts(movement, Turn::PLAYER_2, Mode::VsCOMPUTER);
      movement.store();
      ShopBtn->setActive(true);
      return;
    case Mode::SINGLE_PLAYER:
      return;
  }
}

void MultiPlayerBetSelectionScript::start() {
  bet_buttons::marker(*DefaultSelectedGoaldUIBtnOb)->setActive(true);
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
  // GoalSValue belongs to the table without power dice; writing the other table replaces it with
  // UsePowerGoalsValue.
  showGoal(GoalSValue);
}

// --- The tables ---------------------------------------------------------------------------

void MultiPlayerBetSelectionScript::SetBeforeChangeBetValue_MultiPlayer() {
  writeTable(BetValueArr_BeforePowerDiceOFF, GoalSValue);
}

void MultiPlayerBetSelectionScript::SetAfterChangeBetValue_MultiPlayer() {
  writeTable(BetValueArr_AfterPowerDiceON, UsePowerGoalsValue);
}

// Each cell goes through ShowPoinValueIntoText, which reads the chosen button back, so after the
// last cell slectedPointValue holds the new table's bet. If the chosen button shows row 2, going
// from the plain to the power-dice table turns its bet from 250 into 1000.
void MultiPlayerBetSelectionScript::writeTable(const Table& table, int goal) {
  for (std::size_t r = 0; r < table.size(); ++r) {
    for (std::size_t c = 0; c < table[r].size(); ++c) {
      ShowPoinValueIntoText(static_cast<int>(r), static_cast<int>(c), table[r][c]);
    }
  }
  showGoal(goal);
}

// The field and its label change together here, because the field is what the match receives and
// the label is what the players see.
void MultiPlayerBetSelectionScript::showGoal(int goal) {
  CurrentGoalsValue = goal;
  GoaldDisplayText->text = std::to_string(CurrentGoalsValue);
}

// Rows count from 0, so row 4 is Bet5_SelectionTextArry; 5 or -1 gives null, which the caller
// passes on to showNumber.
std::vector<engine::TextLabel*>* MultiPlayerBetSelectionScript::rowLabels(int row) {
  std::array rows{&Bet1_SelectionTextArry, &Bet2_SelectionTextArry, &Bet3_SelectionTextArry,
                  &Bet4_SelectionTextArry, &Bet5_SelectionTextArry};
  bool listed = row >= 0 && static_cast<std::size_t>(row) < rows.size();
  return listed ? rows[static_cast<std::size_t>(row)] : nullptr;
}

void MultiPlayerBetSelectionScript::ShowPoinValueIntoText(int starArryIndex, int SubStartArryIndex,
                                                          int Value) {
  bet_buttons::showNumber(rowLabels(starArryIndex), SubStartArryIndex, Value);
  // The read must follow the write, or slectedPointValue would keep the bet the label showed
  // before.
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
}

void MultiPlayerBetSelectionScript::SetclickPointPrizeValue_InIntegerArrForm(
    engine::SceneObject* CurrentSelectedPointPrizeEventBtn) {
  // Without a button the former bet stays in force.
  if (CurrentSelectedPointPrizeEventBtn == nullptr) return;
  slectedPointValue = bet_buttons::numberIn(*CurrentSelectedPointPrizeEventBtn, kBetColumn);
}

// --- The players' choice ------------------------------------------------------------------

void MultiPlayerBetSelectionScript::SelectBet_Fun() {
  // When choose returns false, the bet is not read again and ButtonClickFun is not called.
  if (!bet_buttons::choose(DefaultSelectedGoaldUIBtnOb, runtime().selected())) return;
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
  uI_ControllerScipt->ButtonClickFun();
}

// --- Starting the match -------------------------------------------------------------------

// Against the computer the human plays from the own wallet; two people on one device were just
// given their chips and start without a check.
void MultiPlayerBetSelectionScript::StartGameMultiMode() {
  if (AppController::gamePlayMode == Mode::VsCOMPUTER && !humanCanAffordComputerMatch()) {
    dialog_opening::open(*INAppDialoge);
    return;
  }
  SetValueBeforeLoadGamePlayScreen();
}

bool MultiPlayerBetSelectionScript::humanCanAffordComputerMatch() const {
  // A wallet equal to the bet is enough: 1000 chips cover a bet of 1000, 999 do not.
  if (PlayerPreManager::GetChipsValue_SignleMode() < slectedPointValue) return false;
  // Power chips count only with power dice on; with them off, a player holding none can still
  // start.
  return !powerDiceOn() || PlayerPreManager::GetPowerChipsUSeValue_SPMode() >= kPowerChipsToStart;
}

// A computer match pays its prize in chips only: whatever power-chip prize a single-player start
// left in the app state must not ride along into it.
void MultiPlayerBetSelectionScript::SetValueBeforeLoadGamePlayScreen() {
  AppController::CurrrtBetValue = slectedPointValue;
  AppController::CurrentGoalValue = CurrentGoalsValue;
  // Two people on one device keep this zero; only a computer match replaces it, where a bet of 250
  // gives a prize of 4 x 250 = 1000.
  AppController::CurrentPrizeValue = 0;
  if (AppController::gamePlayMode == Mode::VsCOMPUTER) {
    AppController::CurrentPrizeValue =
        rules::saturatingMultiply(kComputerPrizeBets, slectedPointValue);
    AppController::CurrentPrizePowerValue2 = 0;
  }
  uI_ControllerScipt->ButtonClickFun();
  // The app state is complete before the load is scheduled, so the match scene finds this match's
  // bet, goal and prize. DelayToLoadScene is reached by its registered name.
  invoke(kDelayToLoadScene, kLoadDelaySeconds);
}

void MultiPlayerBetSelectionScript::DelayToLoadScene() {
  runtime().loadScene(UI_Controller::kGamePlayScene);
}
