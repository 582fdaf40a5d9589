/*
 * Runs the single-player bet screen: it writes a table of goals and prizes onto four buttons, adds
 * a raised stake to the chip prizes and passes the chosen numbers to the app state before the
 * match scene loads. Numbers travel from table to label to slectedPointValue, so a label write is
 * followed by a read of the chosen button. StartGameSingleMode tests what was last read and
 * SetValueBeforeLoadGamePlayScreen copies it, so both depend on that read being current.
 */
#include "menus/single_bet_selection_script.h"

#include <array>
#include <string>

#include "engine/runtime.h"
#include "game/state/app_controller.h"
#include "menus/bet_buttons.h"
#include "menus/dialog_opening.h"
#include "menus/player_pre_manager.h"
#include "menus/power_dice_option.h"
#include "menus/ui_controller.h"

namespace {

// These columns index the tables, a row's labels and slectedPointValue alike, so all three must
// keep the same order.
constexpr int kGoalColumn = 0;
constexpr int kPrizeColumn = 1;
constexpr int kPowerPrizeColumn = 2;
constexpr double kLoadDelaySeconds = 0.1;
constexpr const char* kDelayToLoadScene = "DelayToLoadScene";

}  // namespace

void SingleBetSelectionScript::describe(engine::Members& members) {
  members.field(MEMBER(Plyaer1BetScrollerText))
      .field(MEMBER(Bet1_SelectionTextArry))
      .field(MEMBER(Bet2_SelectionTextArry))
      .field(MEMBER(Bet3_SelectionTextArry))
      .field(MEMBER(Bet4_SelectionTextArry))
      .field(MEMBER(slectedPointValue))
      .field(MEMBER(ProgressDefaultValue))
      .field(MEMBER(CurrneModeSlider))
      .field(MEMBER(DefaultSelectedGoaldUIBtnOb))
      .field(MEMBER(INAppDialoge))
      .field(MEMBER(uI_ControllerScipt))
      .field(MEMBER(PointPrizeValueArr_BeforePowerDiceOFF))
      .field(MEMBER(PointPrizeValueArr_AfterPowerDiceON))
      .operation("SetBeforeChangePoint_AndPrize", this,
                 &SingleBetSelectionScript::SetBeforeChangePoint_AndPrize)
      .operation("SetAfterChangePoint_AndPrizeUsePowerChipsBtn", this,
                 &SingleBetSelectionScript::SetAfterChangePoint_AndPrizeUsePowerChipsBtn)
      .operation("SelectGoalPoint_Fun", this, &SingleBetSelectionScript::SelectGoalPoint_Fun)
      .operation("StartGameSingleMode", this, &SingleBetSelectionScript::StartGameSingleMode)
      .operation("SetValueBeforeLoadGamePlayScreen", this,
                 &SingleBetSelectionScript::SetValueBeforeLoadGamePlayScreen)
      .operation(kDelayToLoadScene, this, &SingleBetSelectionScript::DelayToLoadScene);
}

// The same first frame the controller writes the plain table, which reads the button back again.
void SingleBetSelectionScript::start() {
  bet_buttons::marker(*DefaultSelectedGoaldUIBtnOb)->setActive(true);
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
  Plyaer1BetScrollerText->text = std::to_string(ProgressDefaultValue);
}

// --- The tables ---------------------------------------------------------------------------

void SingleBetSelectionScript::SetBeforeChangePoint_AndPrize() {
  writeTable(PointPrizeValueArr_BeforePowerDiceOFF);
}

void SingleBetSelectionScript::SetAfterChangePoint_AndPrizeUsePowerChipsBtn() {
  writeTable(PointPrizeValueArr_AfterPowerDiceON);
}

// The option is looked up at each call, so a slider move uses the table that fits the power-dice
// choice of that moment.
const SingleBetSelectionScript::Table& SingleBetSelectionScript::tableInForce() const {
  return powerDiceOn() ? PointPrizeValueArr_AfterPowerDiceON
                       : PointPrizeValueArr_BeforePowerDiceOFF;
}

// The chosen button is read after each cell, so slectedPointValue can mix two tables until the
// loop ends. If the button shows row 1, going from plain to power dice takes it from 4000, 50, 2
// through 5500, 50, 2 to 5500, 70, 5.
void SingleBetSelectionScript::writeTable(const Table& table) {
  for (std::size_t r = 0; r < table.size(); ++r) {
    for (std::size_t c = 0; c < table[r].size(); ++c) {
      ShowPoinValueIntoText(static_cast<int>(r), static_cast<int>(c), table[r][c]);
    }
  }
}

// Rows 0 to 3 have labels; another row gives null, which the caller passes on to showNumber.
std::vector<engine::TextLabel*>* SingleBetSelectionScript::rowLabels(int row) {
  std::array rows{&Bet1_SelectionTextArry, &Bet2_SelectionTextArry, &Bet3_SelectionTextArry,
                  &Bet4_SelectionTextArry};
  bool listed = row >= 0 && static_cast<std::size_t>(row) < rows.size();
  return listed ? rows[static_cast<std::size_t>(row)] : nullptr;
}

// Every write reads the chosen button back, so the chosen numbers never lag behind the labels.
void SingleBetSelectionScript::ShowPoinValueIntoText(int starArryIndex, int SubStartArryIndex,
                                                     int Value) {
  bet_buttons::showNumber(rowLabels(starArryIndex), SubStartArryIndex, Value);
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
}

// Every child but the last (the marker) is a number, at most three of them.
void SingleBetSelectionScript::SetclickPointPrizeValue_InIntegerArrForm(
    engine::SceneObject* CurrentSelectedPointPrizeEventBtn) {
  if (CurrentSelectedPointPrizeEventBtn == nullptr) return;
  std::array<int, 3> read{};
  std::size_t numbers = CurrentSelectedPointPrizeEventBtn->childCount();
  // The count is unsigned, so taking the marker off a button without children would wrap round to
  // a huge number; four children give three numbers.
  numbers = numbers > 0 ? numbers - 1 : 0;
  for (std::size_t i = 0; i < numbers && i < read.size(); ++i) {
    read[i] = bet_buttons::numberIn(*CurrentSelectedPointPrizeEventBtn, i);
  }
  // The whole array is replaced, so a button with fewer numbers leaves zeros in the rest, not the
  // numbers of the button chosen before.
  slectedPointValue = read;
}

// --- The player's choices -----------------------------------------------------------------

void SingleBetSelectionScript::SelectGoalPoint_Fun() {
  // When choose returns false, the numbers are not read again and ButtonClickFun is not called.
  if (!bet_buttons::choose(DefaultSelectedGoaldUIBtnOb, runtime().selected())) return;
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
  uI_ControllerScipt->ButtonClickFun();
}

// Above the base stake the whole stake joins each chip prize (stake 6 adds 6, not 1); the goals
// and power-chip prizes stay as the table has them.
void SingleBetSelectionScript::OnProgressBetChangerFun(float v) {
  if (v == static_cast<float>(kBaseStake)) {
    ProgressDefaultValue = kBaseStake;
    Plyaer1BetScrollerText->text = std::to_string(ProgressDefaultValue);
    // The labels may still carry a raised stake, so returning to the base stake writes the table's
    // own prizes over them.
    writeTable(tableInForce());
  } else if (v > static_cast<float>(kBaseStake)) {
    // The cast drops a fraction, so 7.8 gives a stake of 7.
    ProgressDefaultValue = static_cast<int>(v);
    Plyaer1BetScrollerText->text = std::to_string(ProgressDefaultValue);
    const Table& table = tableInForce();
    for (std::size_t r = 0; r < table.size(); ++r) {
      // The stake is added to the table's prize, not to the label's number, so repeated slider
      // moves do not pile up: plain row 0 shows 26 at stake 6 and then 27 at stake 7, not 33.
      ShowPoinValueIntoText(static_cast<int>(r), kPrizeColumn,
                            table[r][kPrizeColumn] + ProgressDefaultValue);
    }
  } else {
    // A value below the base stake changes nothing: stake, labels and chosen numbers stay as they
    // were.
    return;
  }
  SetclickPointPrizeValue_InIntegerArrForm(DefaultSelectedGoaldUIBtnOb);
}

// --- Starting the match -------------------------------------------------------------------

// The wallet must cover the chip prize on the chosen button (stake included) and hold the power
// chips to start; nothing is taken now, the settlement does that.
void SingleBetSelectionScript::StartGameSingleMode() {
  // Plain row 1 at stake 10 shows a chip prize of 50 + 10 = 60, so 60 chips are enough and 59 open
  // the dialog.
  bool enoughChips =
      PlayerPreManager::GetChipsValue_SignleMode() >= slectedPointValue[kPrizeColumn];
  bool enoughPowerChips = PlayerPreManager::GetPowerChipsUSeValue_SPMode() >= kPowerChipsToStart;
  if (enoughChips && enoughPowerChips) {
    SetValueBeforeLoadGamePlayScreen();
  } else {
    dialog_opening::open(*INAppDialoge);
  }
}

void SingleBetSelectionScript::SetValueBeforeLoadGamePlayScreen() {
  AppController::CurrentGoalValue = slectedPointValue[kGoalColumn];
  AppController::CurrrtBetValue = ProgressDefaultValue;
  // A raised stake is already inside this prize: plain row 2 at stake 20 passes on a bet of 20 and
  // a prize of 120.
  AppController::CurrentPrizeValue = slectedPointValue[kPrizeColumn];
  AppController::CurrentPrizePowerValue2 = slectedPointValue[kPowerPrizeColumn];
  uI_ControllerScipt->ButtonClickFun();
  // Scheduled last, so the match scene loads with all four values in place; the name must be the
  // one registered in describe.
  invoke(kDelayToLoadScene, kLoadDelaySeconds);
}

void SingleBetSelectionScript::DelayToLoadScene() {
  runtime().loadScene(UI_Controller::kGamePlayScene);
}
