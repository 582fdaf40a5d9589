// The single-player bet screen: the player's panel, the goal table and the stake slider.
#include <array>
#include <string>

#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "menus/player_pre_manager.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"
#include "scenes/menu_bet_screen.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_scenes.h"

namespace scenes {

namespace {

using namespace menu;

// The player: avatar and its button, then the name over the counters and the way to the top-up
// dialog; both ends keep the same margin inside the panel.
constexpr Place kPlayerPanel{kTop, kTop, {0.0f, kContentTop}, {1000.0f, 300.0f}};
constexpr Vec2 kAvatarAt{140.0f, -150.0f};
constexpr Vec2 kAvatarSize{160.0f, 160.0f};
constexpr Vec2 kNextAvatarAt{290.0f, -150.0f};
constexpr Vec2 kRoundButtonSize{90.0f, 90.0f};
constexpr Vec2 kNameAt{660.0f, -90.0f};
constexpr Vec2 kNameSize{560.0f, 90.0f};
constexpr Vec2 kChipsAt{490.0f, -210.0f};
constexpr Vec2 kChipsSize{220.0f, 70.0f};
constexpr Vec2 kPowerChipsAt{710.0f, -210.0f};
constexpr Vec2 kPowerChipsSize{180.0f, 70.0f};
constexpr Vec2 kTopUpAt{895.0f, -210.0f};
// Under both counters while the wallet is not in the settings file.
constexpr Vec2 kUnsavedAt{600.0f, -268.0f};
constexpr Vec2 kUnsavedSize{400.0f, 40.0f};

// The choices from the top down: the power-dice option, the goal table's header and its rows,
// first row first, then the stake over its slider.
constexpr Vec2 kChoicesSize{1000.0f, 960.0f};
constexpr Place kPowerDiceRow{kTop, kTop, {}, {1000.0f, 110.0f}};
constexpr std::array<float, 3> kColumnXs{-330.0f, 0.0f, 330.0f};
constexpr std::array<const char*, 3> kColumnCaptions{"GOAL", "PRIZE", "POWER CHIPS"};
constexpr float kHeaderY = -175.0f;
constexpr Vec2 kHeaderSize{330.0f, 50.0f};
constexpr float kFirstGoalY = -275.0f;
constexpr float kGoalStep = 150.0f;
constexpr Vec2 kGoalSize{1000.0f, 130.0f};

// The stake's caption and value stand over the ends of the slider's track.
constexpr float kStakeInset = 40.0f;
constexpr Vec2 kStakeTextSize{300.0f, 70.0f};
constexpr float kStakeTextY = -830.0f;
constexpr Place kStakeSlider{kTop, kTop, {0.0f, -900.0f}, {1000.0f - 2 * kStakeInset, 60.0f}};
// From the base stake to 100 chips; the slider moves freely and the stake counts whole chips.
constexpr float kHighestStake = 100.0f;
constexpr Vec2 kStakeRange{static_cast<float>(SingleBetSelectionScript::kBaseStake), kHighestStake};

void buildPlayer(UI_Controller& ui, SingleBetSelectionScript& goals, SceneObject& column) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& panel = uiObject(column, "PlayerPanel", kPlayerPanel);
  addImage(panel, pictures.panel);
  ui.Player1AvatarImage =
      &addAvatar(panel, "Player1AvatarImage", centreAt(kTopLeft, kAvatarAt, kAvatarSize),
                 pictures.playerOneAvatars.front());
  button(panel, "Player1_AvatarSelection", centreAt(kTopLeft, kNextAvatarAt, kRoundButtonSize),
         pictures.roundButton, ">", [&ui] { ui.Player1_AvatarSelection(); });
  ui.InputNameText_Player1 = &nameInput(
      panel, "SetPlayer1_NameValue_OnValueType", "InputNameText_Player1",
      centreAt(kTopLeft, kNameAt, kNameSize), [&ui] { ui.SetPlayer1_NameValue_OnValueType(); });
  ui.Player1Total_CoinsChipsCount_Text =
      addCounter(panel, "ChipCount", "Player1Total_CoinsChipsCount_Text",
                 centreAt(kTopLeft, kChipsAt, kChipsSize), pictures.chip, kBodyFont)
          .number;
  ui.Player1Total_PowerUpChipsCount_Text =
      addCounter(panel, "PowerChipCount", "Player1Total_PowerUpChipsCount_Text",
                 centreAt(kTopLeft, kPowerChipsAt, kPowerChipsSize), pictures.powerChip, kBodyFont)
          .number;
  unsavedMark(panel, centreAt(kTopLeft, kUnsavedAt, kUnsavedSize),
              PlayerPreManager::WalletKeyPrefixes, kSmallFont);
  button(panel, "DialogeOpenFun:INAppDialoge", centreAt(kTopLeft, kTopUpAt, kRoundButtonSize),
         pictures.roundButton, "+", [&ui, &goals] { ui.DialogeOpenFun(goals.INAppDialoge); });
}

void buildGoalTable(SingleBetSelectionScript& goals, SceneObject& choices) {
  for (std::size_t c = 0; c < kColumnXs.size(); ++c) {
    label(choices, "Header", centreAt(kTop, {kColumnXs[c], kHeaderY}, kHeaderSize),
          kColumnCaptions[c], kNoteFont);
  }
  std::array<std::vector<engine::TextLabel*>*, 4> rows{
      &goals.Bet1_SelectionTextArry, &goals.Bet2_SelectionTextArry, &goals.Bet3_SelectionTextArry,
      &goals.Bet4_SelectionTextArry};
  std::vector<float> xs(kColumnXs.begin(), kColumnXs.end());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    float y = kFirstGoalY - kGoalStep * static_cast<float>(r);
    SceneObject& choice = addChoiceButton(choices, "SelectGoalPoint_Fun:" + std::to_string(r + 1),
                                          centreAt(kTop, {0.0f, y}, kGoalSize), xs, *rows[r],
                                          [&goals] { goals.SelectGoalPoint_Fun(); });
    if (r == 0) goals.DefaultSelectedGoaldUIBtnOb = &choice;
  }
}

void buildStake(SingleBetSelectionScript& goals, SceneObject& choices) {
  label(choices, "Caption", at(kTopLeft, {kStakeInset, kStakeTextY}, kStakeTextSize), "STAKE",
        kBodyFont, engine::TextAlign::Left);
  goals.Plyaer1BetScrollerText = &label(choices, "Plyaer1BetScrollerText",
                                        at(kTopRight, {-kStakeInset, kStakeTextY}, kStakeTextSize),
                                        "", kLargeFont, engine::TextAlign::Right);
  goals.CurrneModeSlider = &slider(choices, "OnProgressBetChangerFun", kStakeSlider, kStakeRange,
                                   [&goals](float v) { goals.OnProgressBetChangerFun(v); });
}

}  // namespace

// The goal selection comes before the controller in scene order: its fields name the top-up
// dialog and the controller's object.
void buildSinglePlayerBet(engine::Runtime& runtime) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = canvasFor(runtime, "canvas1");
  auto& goals = canvas.addChild("singleBetSelectionController").add<SingleBetSelectionScript>();
  UI_Controller& ui = addController(canvas, "uI_ControllerScipt");
  ui.IsSinglePlayerBetScreen = true;
  ui.singleBetSelectionController = &goals;
  goals.uI_ControllerScipt = &ui;
  bindPlayerPictures(ui);

  SceneObject& column = addColumn(canvas);
  addTopBar(ui, column, "SINGLE PLAYER");
  buildPlayer(ui, goals, column);
  SceneObject& choices =
      addChoices(column, kPlayerPanel.size.y - kPlayerPanel.offset.y, kChoicesSize);
  addPowerDiceOption(ui, choices, kPowerDiceRow);
  buildGoalTable(goals, choices);
  buildStake(goals, choices);
  addStartButton(column, "StartGameSingleMode", [&goals] { goals.StartGameSingleMode(); });
  goals.INAppDialoge = &addTopUpDialog(ui, canvas);
  addScreenFitting(runtime, camera, canvas);
}

}  // namespace scenes
