#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

class UI_Controller;

// The two-player bet screen, for two people on one device and for a player against the
// computer: five bets, one goal per power-dice option. Each opening gives the two-player wallet
// its starting amounts; the start button checks the human's own wallet against the computer
// only, then starts the match.
//
// A bet button's child 0 carries the label of its bet and child 1 the selection marker; the
// chosen bet is always read back from the chosen button's label.
class MultiPlayerBetSelectionScript : public engine::Component {
 public:
  // What each side of the two-player wallet starts every visit of this screen with.
  static constexpr int kStartChips = 1000;
  static constexpr int kStartPowerChips = 5;
  // Power chips the human must hold to play the computer with power dice.
  static constexpr int kPowerChipsToStart = 3;
  // The computer pays four times the bet when the human beats it.
  static constexpr int kComputerPrizeBets = 4;

  std::string_view typeName() const override { return "MultiPlayerBetSelectionScript"; }
  void describe(engine::Members& members) override;
  void awake() override;
  void start() override;

  std::vector<engine::TextLabel*> Bet1_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet2_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet3_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet4_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet5_SelectionTextArry;
  engine::TextLabel* GoaldDisplayText = nullptr;
  int slectedPointValue = 0;
  int GoalSValue = 0;
  int UsePowerGoalsValue = 0;
  engine::SceneObject* ShopBtn = nullptr;
  engine::SceneObject* DefaultSelectedGoaldUIBtnOb = nullptr;
  engine::SceneObject* INAppDialoge = nullptr;

 private:
  int CurrentGoalsValue = 0;

 public:
  UI_Controller* uI_ControllerScipt = nullptr;

 private:
  using Table = std::array<std::array<int, 1>, 5>;
  Table BetValueArr_BeforePowerDiceOFF{{{50}, {100}, {250}, {500}, {1000}}};
  Table BetValueArr_AfterPowerDiceON{{{250}, {500}, {1000}, {1500}, {3000}}};

 public:
  void SetBeforeChangeBetValue_MultiPlayer();
  void SetAfterChangeBetValue_MultiPlayer();
  void ShowPoinValueIntoText(int starArryIndex, int SubStartArryIndex, int Value);
  void SetclickPointPrizeValue_InIntegerArrForm(
      engine::SceneObject* CurrentSelectedPointPrizeEventBtn);
  void SelectBet_Fun();
  void StartGameMultiMode();
  void SetValueBeforeLoadGamePlayScreen();
  void DelayToLoadScene();

 private:
  void writeTable(const Table& table, int goal);
  void showGoal(int goal);
  std::vector<engine::TextLabel*>* rowLabels(int row);
  bool humanCanAffordComputerMatch() const;
};
