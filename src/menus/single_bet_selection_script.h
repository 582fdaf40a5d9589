#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

class UI_Controller;

// The single-player bet screen: four goals, each with a chip prize and a power-chip prize, a
// plain table and a harder, better-paid one for matches with power dice, and a stake slider whose
// whole stake joins every chip prize above the base stake. The start button checks the wallet
// and starts the match, or opens the top-up dialog.
//
// A goal button has exactly four children: the labels of its goal, chip prize and power-chip
// prize, then its selection marker. The chosen numbers are always read back from the chosen
// button's labels, so they are what the player sees.
class SingleBetSelectionScript : public engine::Component {
 public:
  // The lowest stake, which the tables' prizes are made for.
  static constexpr int kBaseStake = 5;
  // The power chips a player must hold to start, whatever the power-dice option.
  static constexpr int kPowerChipsToStart = 3;

  std::string_view typeName() const override { return "SingleBetSelectionScript"; }
  void describe(engine::Members& members) override;
  void start() override;

  engine::TextLabel* Plyaer1BetScrollerText = nullptr;
  std::vector<engine::TextLabel*> Bet1_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet2_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet3_SelectionTextArry;
  std::vector<engine::TextLabel*> Bet4_SelectionTextArry;
  std::array<int, 3> slectedPointValue{};
  int ProgressDefaultValue = kBaseStake;
  engine::Slider* CurrneModeSlider = nullptr;
  engine::SceneObject* DefaultSelectedGoaldUIBtnOb = nullptr;
  engine::SceneObject* INAppDialoge = nullptr;
  UI_Controller* uI_ControllerScipt = nullptr;

 private:
  using Table = std::array<std::array<int, 3>, 4>;
  // Goal, chip prize, power-chip prize.
  Table PointPrizeValueArr_BeforePowerDiceOFF{{
      {3000, 20, 1},
      {4000, 50, 2},
      {5000, 100, 4},
      {6000, 500, 5},
  }};
  Table PointPrizeValueArr_AfterPowerDiceON{{
      {4500, 30, 3},
      {5500, 70, 5},
      {6500, 80, 8},
      {7500, 200, 15},
  }};

 public:
  void SetBeforeChangePoint_AndPrize();
  void SetAfterChangePoint_AndPrizeUsePowerChipsBtn();
  void ShowPoinValueIntoText(int starArryIndex, int SubStartArryIndex, int Value);
  void SetclickPointPrizeValue_InIntegerArrForm(
      engine::SceneObject* CurrentSelectedPointPrizeEventBtn);
  void SelectGoalPoint_Fun();
  void OnProgressBetChangerFun(float v);
  void StartGameSingleMode();
  void SetValueBeforeLoadGamePlayScreen();
  void DelayToLoadScene();

 private:
  const Table& tableInForce() const;
  void writeTable(const Table& table);
  std::vector<engine::TextLabel*>* rowLabels(int row);
};
