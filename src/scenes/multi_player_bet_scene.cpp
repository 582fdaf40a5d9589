// The two-player bet screen: both players' panels with their counters, the goal and the bet table.
#include <array>
#include <string>

#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "menus/bet_buttons.h"
#include "menus/computer_level_choice.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/player_pre_manager.h"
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

// The players side by side, player 1 on the left; the counters hang from each panel's outer top
// corner, so that two people on one device get their chip counters alone in the middle. The chip
// counter is the wider: a wallet runs to more digits than its power chips.
constexpr float kPanelInset = 60.0f;
constexpr Vec2 kPanelSize{360.0f, 360.0f};
constexpr Place kVersus{kTop, kCentre, {0.0f, kContentTop - kPanelSize.y / 2}, {200.0f, 100.0f}};
// Under the "VS" between the players' counters while the wallet is not in the settings file.
constexpr Place kUnsaved{kTop, kCentre, {0.0f, kVersus.offset.y - 90.0f}, {240.0f, 50.0f}};
constexpr float kAvatarY = -100.0f;
constexpr Vec2 kAvatarSize{160.0f, 160.0f};
constexpr float kArrowX = 130.0f;
constexpr Vec2 kArrowSize{70.0f, 70.0f};
constexpr Place kNamePlace{kTop, kCentre, {0.0f, -230.0f}, {320.0f, 70.0f}};
constexpr float kCountersY = -309.0f;
constexpr float kChipsX = 110.0f;
constexpr Vec2 kChipsSize{200.0f, 60.0f};
constexpr float kPowerChipsX = 280.0f;
constexpr Vec2 kPowerChipsSize{140.0f, 60.0f};
// A size below the body size, so that five digits of chips and three of power chips fit side by
// side.
constexpr float kCounterFont = 40.0f;

// The choices from the top down: the power-dice option, the computer's level (against the
// computer only), the goal, the bet table's header and its rows, first row first.
constexpr float kLevelRowHeight = 120.0f;
constexpr Vec2 kChoicesSize{1000.0f, 920.0f + kLevelRowHeight};
constexpr Place kPowerDiceRow{kTop, kTop, {}, {1000.0f, 110.0f}};
constexpr Place kLevelRow{kTop, kTop, {0.0f, -125.0f}, {1000.0f, 100.0f}};
constexpr Vec2 kLevelSize{300.0f, 90.0f};
constexpr float kLevelStep = 330.0f;
// The goal's caption and number meet in the middle, this far apart.
constexpr float kGoalY = -180.0f - kLevelRowHeight;
constexpr float kGoalGap = 30.0f;
constexpr Vec2 kGoalSize{300.0f, 80.0f};
constexpr Place kBetHeader{kTop, kCentre, {0.0f, -275.0f - kLevelRowHeight}, {300.0f, 50.0f}};
constexpr float kFirstBetY = -365.0f - kLevelRowHeight;
constexpr float kBetStep = 125.0f;
constexpr Vec2 kBetSize{700.0f, 105.0f};
constexpr std::size_t kBetCount = 5;

Place inPanel(float x, float y, Vec2 size) { return centreAt(kTop, {x, y}, size); }

struct CounterNames {
  const char* chipsGroup;
  const char* chips;
  const char* powerChipsGroup;
  const char* powerChips;
};

struct PanelCounters {
  Counter chips;
  Counter powerChips;
};

// `corner` is the panel's outer top corner, where the chips counter stands.
PanelCounters addPanelCounters(SceneObject& panel, Vec2 corner, CounterNames names) {
  const art::MenuPictures& pictures = art::menuPictures();
  float inwards = corner.x == kTopLeft.x ? 1.0f : -1.0f;
  Place chips = centreAt(corner, {inwards * kChipsX, kCountersY}, kChipsSize);
  Place powerChips = centreAt(corner, {inwards * kPowerChipsX, kCountersY}, kPowerChipsSize);
  return {addCounter(panel, names.chipsGroup, names.chips, chips, pictures.chip, kCounterFont),
          addCounter(panel, names.powerChipsGroup, names.powerChips, powerChips, pictures.powerChip,
                     kCounterFont)};
}

SceneObject& playerPanel(SceneObject& column, const char* name, Vec2 corner, float inset) {
  SceneObject& panel = uiObject(column, name, at(corner, {inset, kContentTop}, kPanelSize));
  addImage(panel, art::menuPictures().squarePanel);
  return panel;
}

void buildPlayerOne(UI_Controller& ui, SceneObject& column) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& panel = playerPanel(column, "Player1Panel", kTopLeft, kPanelInset);
  ui.Player1AvatarImage =
      &addAvatar(panel, "Player1AvatarImage", inPanel(0.0f, kAvatarY, kAvatarSize),
                 pictures.playerOneAvatars.front());
  button(panel, "Player1_AvatarSelection", inPanel(kArrowX, kAvatarY, kArrowSize),
         pictures.roundButton, ">", [&ui] { ui.Player1_AvatarSelection(); });
  ui.InputNameText_Player1 =
      &nameInput(panel, "SetPlayer1_NameValue_OnValueType", "InputNameText_Player1", kNamePlace,
                 [&ui] { ui.SetPlayer1_NameValue_OnValueType(); });
  PanelCounters counters =
      addPanelCounters(panel, kTopLeft,
                       {"ChipCountObj_P1", "Player1Total_CoinsChipsCount_Text",
                        "powerChipsCountObj_p1", "Player1Total_PowerUpChipsCount_Text"});
  ui.ChipCountObj_P1 = counters.chips.group;
  ui.Player1Total_CoinsChipsCount_Text = counters.chips.number;
  ui.powerChipsCountObj_p1 = counters.powerChips.group;
  ui.Player1Total_PowerUpChipsCount_Text = counters.powerChips.number;
}

// Both arrows step to the next picture; against the computer they, the name input and the
// counters' places give way to the computer's badge and robot.
void buildPlayerTwo(UI_Controller& ui, SceneObject& column) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& panel = playerPanel(column, "Player2Panel", kTopRight, -kPanelInset);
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
  PanelCounters counters =
      addPanelCounters(panel, kTopRight,
                       {"ChipsCountObj_P2", "Player2Total_CoinsChipsCount_Text",
                        "PowerChipsCountObj_P2", "Player2Total_PowerUpChipsCount_Text"});
  ui.ChipsCountObj_P2 = counters.chips.group;
  ui.Player2Total_CoinsChipsCount_Text = counters.chips.number;
  ui.PowerChipsCountObj_P2 = counters.powerChips.group;
  ui.Player2Total_PowerUpChipsCount_Text = counters.powerChips.number;
}

void buildGoal(MultiPlayerBetSelectionScript& bets, SceneObject& choices) {
  bets.GoalSValue = kGoal;
  bets.UsePowerGoalsValue = kPowerDiceGoal;
  label(choices, "Caption", {kTop, kRight, {-kGoalGap / 2, kGoalY}, kGoalSize}, "GOAL", kBodyFont,
        engine::TextAlign::Right);
  bets.GoaldDisplayText =
      &label(choices, "GoaldDisplayText", {kTop, kLeft, {kGoalGap / 2, kGoalY}, kGoalSize}, "",
             kLargeFont, engine::TextAlign::Left);
}

void buildBets(MultiPlayerBetSelectionScript& bets, SceneObject& choices) {
  label(choices, "Header", kBetHeader, "BET", kNoteFont);
  std::array<std::vector<engine::TextLabel*>*, kBetCount> rows{
      &bets.Bet1_SelectionTextArry, &bets.Bet2_SelectionTextArry, &bets.Bet3_SelectionTextArry,
      &bets.Bet4_SelectionTextArry, &bets.Bet5_SelectionTextArry};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    float y = kFirstBetY - kBetStep * static_cast<float>(r);
    SceneObject& choice = addChoiceButton(choices, "SelectBet_Fun:" + std::to_string(r + 1),
                                          centreAt(kTop, {0.0f, y}, kBetSize), {0.0f}, *rows[r],
                                          [&bets] { bets.SelectBet_Fun(); });
    if (r == 0) bets.DefaultSelectedGoaldUIBtnOb = &choice;
  }
}

// Three buttons side by side, each with the marker of the chosen one.
void buildLevels(UI_Controller& ui, SceneObject& choices) {
  SceneObject& row = uiObject(choices, "ComputerLevelChoice", kLevelRow);
  auto& levels = row.add<ComputerLevelChoice>();
  levels.uI_ControllerScipt = &ui;
  const auto names = enumNames(ComputerLevel{});
  for (std::size_t level = 0; level < names.size(); ++level) {
    const float x = kLevelStep * (static_cast<float>(level) - 1.0f);
    const auto chosen = static_cast<ComputerLevel>(level);
    SceneObject& choice =
        button(row, std::string("SelectComputerLevel:") + names[level],
               centred(x, 0.0f, kLevelSize), art::menuPictures().choiceButton, names[level],
               [&levels, chosen] { levels.SelectComputerLevel(chosen); });
    SceneObject& marker = filling(choice, bet_buttons::kMarker);
    addImage(marker, art::menuPictures().selectionMarker);
    marker.setActive(false);
    levels.LevelButtons.push_back(&choice);
  }
}

// Only a player against the computer plays from the own wallet, so only then is there a way to
// top it up.
void buildShopButton(UI_Controller& ui, MultiPlayerBetSelectionScript& bets, SceneObject& column) {
  SceneObject& shop = button(column, "DialogeOpenFun:INAppDialoge",
                             at(kTopRight, {-kEdgeInset, -kEdgeInset}, kBarButtonSize),
                             art::menuPictures().smallButton, "+ CHIPS",
                             [&ui, &bets] { ui.DialogeOpenFun(bets.INAppDialoge); });
  shop.add<ClikBtnBlikerClass>();
  bets.ShopBtn = &shop;
}

}  // namespace

// The bet selection comes before the controller in scene order: its fields name the top-up
// dialog and the controller's object. It gives the two-player wallet its starting amounts as it
// is created, before the controller's first frame shows them.
void buildMultiPlayerBet(engine::Runtime& runtime) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = canvasFor(runtime, "canvas1");
  auto& bets =
      canvas.addChild("multiPlayerBetSelectionScript").add<MultiPlayerBetSelectionScript>();
  UI_Controller& ui = addController(canvas, "uI_ControllerScipt");
  ui.IsMultiPlayerBetScreen = true;
  ui.multiPlayerBetSelectionScript = &bets;
  bets.uI_ControllerScipt = &ui;
  bindPlayerPictures(ui);

  SceneObject& column = addColumn(canvas);
  addTopBar(ui, column, "CHOOSE A BET");
  buildShopButton(ui, bets, column);
  buildPlayerOne(ui, column);
  buildPlayerTwo(ui, column);
  label(column, "Versus", kVersus, "VS", kTitleFont);
  unsavedMark(column, kUnsaved, PlayerPreManager::WalletKeyPrefixes, kSmallFont);
  SceneObject& choices = addChoices(column, kPanelSize.y - kContentTop, kChoicesSize);
  addPowerDiceOption(ui, choices, kPowerDiceRow);
  buildLevels(ui, choices);
  buildGoal(bets, choices);
  buildBets(bets, choices);
  addStartButton(column, "StartGameMultiMode", [&bets] { bets.StartGameMultiMode(); });
  bets.INAppDialoge = &addTopUpDialog(ui, canvas);
  addScreenFitting(runtime, camera, canvas);
}

}  // namespace scenes
