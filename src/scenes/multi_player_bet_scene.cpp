#include <array>
#include <string>

#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/ui_controller.h"
#include "presentation/clik_btn_bliker_class.h"
#include "scenes/menu_bet_screen.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_scenes.h"

namespace scenes {

namespace {

using namespace menu;

// The goal of a match without and with power dice.
constexpr int kGoal = 4000;
constexpr int kPowerDiceGoal = 5000;

constexpr Vec2 kShopInset{-30.0f, -30.0f};
constexpr Vec2 kShopSize{220.0f, 100.0f};

// The players side by side, player 1 on the left; the counters hang from each panel's outer top
// corner, so that two people on one device get their chip counters alone in the middle.
constexpr Vec2 kPanelSize{360.0f, 360.0f};
constexpr Vec2 kPlayer1PanelAt{60.0f, -160.0f};
constexpr Vec2 kPlayer2PanelAt{-60.0f, -160.0f};
constexpr Place kVersus{kTop, kCentre, {0.0f, -340.0f}, {200.0f, 100.0f}};
constexpr float kAvatarY = -100.0f;
constexpr Vec2 kAvatarSize{160.0f, 160.0f};
constexpr float kArrowX = 130.0f;
constexpr Vec2 kArrowSize{80.0f, 80.0f};
constexpr Place kNamePlace{kTop, kCentre, {0.0f, -230.0f}, {320.0f, 70.0f}};
constexpr float kCountersY = -309.0f;
constexpr float kOuterCounterX = 95.0f;
constexpr float kInnerCounterX = 265.0f;
constexpr Vec2 kCounterSize{160.0f, 60.0f};

constexpr Place kPowerDiceRow{kTop, kTop, {0.0f, -560.0f}, {1000.0f, 110.0f}};
constexpr float kGoalY = -720.0f;
constexpr float kGoalX = 120.0f;
constexpr Vec2 kGoalSize{220.0f, 80.0f};

// The bets, one button per row of the table, first row first.
constexpr Place kBetHeader{kTop, kCentre, {0.0f, -800.0f}, {300.0f, 70.0f}};
constexpr float kFirstBetY = -880.0f;
constexpr float kBetStep = 130.0f;
constexpr Vec2 kBetSize{700.0f, 110.0f};
constexpr std::size_t kBetCount = 5;

constexpr Place kStart{kTop, kCentre, {0.0f, -1600.0f}, {600.0f, 140.0f}};

Place inPanel(float x, float y, Vec2 size) { return centreAt(kTop, {x, y}, size); }

SceneObject& playerPanel(SceneObject& canvas, const char* name, Vec2 corner, Vec2 offset) {
  SceneObject& panel = uiObject(canvas, name, at(corner, offset, kPanelSize));
  addImage(panel, art::menuPictures().squarePanel);
  return panel;
}

void buildPlayerOne(UI_Controller& ui, SceneObject& canvas) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& panel = playerPanel(canvas, "Player1Panel", kTopLeft, kPlayer1PanelAt);
  ui.Player1AvatarImage =
      &addAvatar(panel, "Player1AvatarImage", inPanel(0.0f, kAvatarY, kAvatarSize),
                 pictures.playerOneAvatars.front());
  button(panel, "Player1_AvatarSelection", inPanel(kArrowX, kAvatarY, kArrowSize),
         pictures.roundButton, ">", [&ui] { ui.Player1_AvatarSelection(); });
  ui.InputNameText_Player1 =
      &nameInput(panel, "SetPlayer1_NameValue_OnValueType", "InputNameText_Player1", kNamePlace,
                 [&ui] { ui.SetPlayer1_NameValue_OnValueType(); });
  Counter chips =
      addCounter(panel, "ChipCountObj_P1", "Player1Total_CoinsChipsCount_Text",
                 centreAt(kTopLeft, {kOuterCounterX, kCountersY}, kCounterSize), pictures.chip);
  Counter powerChips = addCounter(
      panel, "powerChipsCountObj_p1", "Player1Total_PowerUpChipsCount_Text",
      centreAt(kTopLeft, {kInnerCounterX, kCountersY}, kCounterSize), pictures.powerChip);
  ui.ChipCountObj_P1 = chips.group;
  ui.Player1Total_CoinsChipsCount_Text = chips.number;
  ui.powerChipsCountObj_p1 = powerChips.group;
  ui.Player1Total_PowerUpChipsCount_Text = powerChips.number;
}

// Both arrows step to the next picture; against the computer they, the name input and the
// counters' places give way to the computer's badge and robot.
void buildPlayerTwo(UI_Controller& ui, SceneObject& canvas) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& panel = playerPanel(canvas, "Player2Panel", kTopRight, kPlayer2PanelAt);
  ui.Player2AvatarImage =
      &addAvatar(panel, "Player2AvatarImage", inPanel(0.0f, kAvatarY, kAvatarSize),
                 pictures.playerTwoAvatars.front());
  ui.PrvBtnObj =
      &button(panel, "Player2_AvatarSelection:1", inPanel(-kArrowX, kAvatarY, kArrowSize),
              pictures.roundButton, "<", [&ui] { ui.Player2_AvatarSelection(); });
  ui.NextBtnObj =
      &button(panel, "Player2_AvatarSelection:2", inPanel(kArrowX, kAvatarY, kArrowSize),
              pictures.roundButton, ">", [&ui] { ui.Player2_AvatarSelection(); });
  ui.InputNameText_Player2 =
      &nameInput(panel, "SetPlayer2_NameValue_OnValueType", "InputNameText_Player2", kNamePlace,
                 [&ui] { ui.SetPlayer2_NameValue_OnValueType(); });
  ui.InputNameObj = ui.InputNameText_Player2->object().parent();
  SceneObject& badge = uiObject(panel, "VcComputerObj", kNamePlace);
  addImage(badge, pictures.computerBadge);
  addLabel(badge, "COMPUTER", kBodyFont);
  badge.setActive(false);
  ui.VcComputerObj = &badge;
  Counter chips =
      addCounter(panel, "ChipsCountObj_P2", "Player2Total_CoinsChipsCount_Text",
                 centreAt(kTopRight, {-kOuterCounterX, kCountersY}, kCounterSize), pictures.chip);
  Counter powerChips = addCounter(
      panel, "PowerChipsCountObj_P2", "Player2Total_PowerUpChipsCount_Text",
      centreAt(kTopRight, {-kInnerCounterX, kCountersY}, kCounterSize), pictures.powerChip);
  ui.ChipsCountObj_P2 = chips.group;
  ui.Player2Total_CoinsChipsCount_Text = chips.number;
  ui.PowerChipsCountObj_P2 = powerChips.group;
  ui.Player2Total_PowerUpChipsCount_Text = powerChips.number;
}

void buildGoal(MultiPlayerBetSelectionScript& bets, SceneObject& canvas) {
  bets.GoalSValue = kGoal;
  bets.UsePowerGoalsValue = kPowerDiceGoal;
  label(canvas, "Caption", centreAt(kTop, {-kGoalX, kGoalY}, kGoalSize), "GOAL", kBodyFont);
  bets.GoaldDisplayText = &label(canvas, "GoaldDisplayText",
                                 centreAt(kTop, {kGoalX, kGoalY}, kGoalSize), "", kLargeFont);
}

void buildBets(MultiPlayerBetSelectionScript& bets, SceneObject& canvas) {
  label(canvas, "Header", kBetHeader, "BET", kBodyFont);
  std::array<std::vector<engine::TextLabel*>*, kBetCount> rows{
      &bets.Bet1_SelectionTextArry, &bets.Bet2_SelectionTextArry, &bets.Bet3_SelectionTextArry,
      &bets.Bet4_SelectionTextArry, &bets.Bet5_SelectionTextArry};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    float y = kFirstBetY - kBetStep * static_cast<float>(r);
    SceneObject& choice = addChoiceButton(canvas, "SelectBet_Fun:" + std::to_string(r + 1),
                                          centreAt(kTop, {0.0f, y}, kBetSize), {0.0f}, *rows[r],
                                          [&bets] { bets.SelectBet_Fun(); });
    if (r == 0) bets.DefaultSelectedGoaldUIBtnOb = &choice;
  }
}

// Only a player against the computer plays from the own wallet, so only then is there a way to
// top it up.
void buildShopButton(UI_Controller& ui, MultiPlayerBetSelectionScript& bets, SceneObject& canvas) {
  SceneObject& shop = button(canvas, "DialogeOpenFun:INAppDialoge",
                             at(kTopRight, kShopInset, kShopSize), art::menuPictures().smallButton,
                             "+ CHIPS", [&ui, &bets] { ui.DialogeOpenFun(bets.INAppDialoge); });
  shop.add<ClikBtnBlikerClass>();
  bets.ShopBtn = &shop;
}

}  // namespace

// The bet selection comes before the controller in scene order: its fields name the top-up
// dialog and the controller's object. It gives the two-player wallet its starting amounts as it
// is created, before the controller's first frame shows them.
void buildMultiPlayerBet(engine::Runtime& runtime) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = addCanvas(runtime, "canvas1");
  auto& bets =
      canvas.addChild("multiPlayerBetSelectionScript").add<MultiPlayerBetSelectionScript>();
  UI_Controller& ui = addController(canvas, "uI_ControllerScipt");
  ui.IsMultiPlayerBetScreen = true;
  ui.multiPlayerBetSelectionScript = &bets;
  bets.uI_ControllerScipt = &ui;
  bindPlayerPictures(ui);

  addTopBar(ui, canvas, "CHOOSE A BET");
  buildShopButton(ui, bets, canvas);
  buildPlayerOne(ui, canvas);
  buildPlayerTwo(ui, canvas);
  label(canvas, "Versus", kVersus, "VS", kTitleFont);
  addPowerDiceOption(ui, canvas, kPowerDiceRow);
  buildGoal(bets, canvas);
  buildBets(bets, canvas);
  button(canvas, "StartGameMultiMode", kStart, art::menuPictures().startButton, "START",
         [&bets] { bets.StartGameMultiMode(); });
  bets.INAppDialoge = &addTopUpDialog(ui, canvas);
  addScreenFitting(runtime, camera, canvas);
}

}  // namespace scenes
