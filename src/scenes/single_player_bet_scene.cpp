#include <array>
#include <string>

#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"
#include "scenes/menu_bet_screen.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_scenes.h"

namespace scenes {

namespace {

using namespace menu;

// The player: avatar and its button, name, counters and the way to the top-up dialog.
constexpr Place kPlayerPanel{kTop, kTop, {0.0f, -160.0f}, {1000.0f, 300.0f}};
constexpr Vec2 kAvatarAt{140.0f, -150.0f};
constexpr Vec2 kAvatarSize{160.0f, 160.0f};
constexpr Vec2 kNextAvatarAt{290.0f, -150.0f};
constexpr Vec2 kRoundButtonSize{90.0f, 90.0f};
constexpr Vec2 kNameAt{640.0f, -90.0f};
constexpr Vec2 kNameSize{520.0f, 90.0f};
constexpr Vec2 kChipsAt{490.0f, -210.0f};
constexpr Vec2 kPowerChipsAt{730.0f, -210.0f};
constexpr Vec2 kCounterSize{220.0f, 70.0f};
constexpr Vec2 kTopUpAt{910.0f, -210.0f};

constexpr Place kPowerDiceRow{kTop, kTop, {0.0f, -500.0f}, {1000.0f, 110.0f}};

// The goal table: a header, then one button per row of the table, first row first.
constexpr std::array<float, 3> kColumnXs{-300.0f, 0.0f, 300.0f};
constexpr std::array<const char*, 3> kColumnCaptions{"GOAL", "PRIZE", "POWER CHIPS"};
constexpr float kHeaderY = -660.0f;
constexpr Vec2 kHeaderSize{300.0f, 70.0f};
constexpr float kFirstGoalY = -760.0f;
constexpr float kGoalStep = 150.0f;
constexpr Vec2 kGoalSize{900.0f, 130.0f};

constexpr float kStakeCaptionY = -1360.0f;
constexpr float kStakeCaptionX = 330.0f;
constexpr Vec2 kStakeCaptionSize{300.0f, 80.0f};
constexpr Place kStakeSlider{kTop, kCentre, {0.0f, -1450.0f}, {860.0f, 60.0f}};
// From the base stake to 100 chips; the slider moves freely and the stake counts whole chips.
constexpr float kHighestStake = 100.0f;
constexpr Vec2 kStakeRange{static_cast<float>(SingleBetSelectionScript::kBaseStake), kHighestStake};

constexpr Place kStart{kTop, kCentre, {0.0f, -1640.0f}, {600.0f, 140.0f}};

void buildPlayer(UI_Controller& ui, SingleBetSelectionScript& goals, SceneObject& canvas) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& panel = uiObject(canvas, "PlayerPanel", kPlayerPanel);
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
                 centreAt(kTopLeft, kChipsAt, kCounterSize), pictures.chip)
          .number;
  ui.Player1Total_PowerUpChipsCount_Text =
      addCounter(panel, "PowerChipCount", "Player1Total_PowerUpChipsCount_Text",
                 centreAt(kTopLeft, kPowerChipsAt, kCounterSize), pictures.powerChip)
          .number;
  button(panel, "DialogeOpenFun:INAppDialoge", centreAt(kTopLeft, kTopUpAt, kRoundButtonSize),
         pictures.roundButton, "+", [&ui, &goals] { ui.DialogeOpenFun(goals.INAppDialoge); });
}

void buildGoalTable(SingleBetSelectionScript& goals, SceneObject& canvas) {
  for (std::size_t c = 0; c < kColumnXs.size(); ++c) {
    label(canvas, "Header", centreAt(kTop, {kColumnXs[c], kHeaderY}, kHeaderSize),
          kColumnCaptions[c], kBodyFont);
  }
  std::array<std::vector<engine::TextLabel*>*, 4> rows{
      &goals.Bet1_SelectionTextArry, &goals.Bet2_SelectionTextArry, &goals.Bet3_SelectionTextArry,
      &goals.Bet4_SelectionTextArry};
  std::vector<float> xs(kColumnXs.begin(), kColumnXs.end());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    float y = kFirstGoalY - kGoalStep * static_cast<float>(r);
    SceneObject& choice = addChoiceButton(canvas, "SelectGoalPoint_Fun:" + std::to_string(r + 1),
                                          centreAt(kTop, {0.0f, y}, kGoalSize), xs, *rows[r],
                                          [&goals] { goals.SelectGoalPoint_Fun(); });
    if (r == 0) goals.DefaultSelectedGoaldUIBtnOb = &choice;
  }
}

void buildStake(SingleBetSelectionScript& goals, SceneObject& canvas) {
  label(canvas, "Caption", centreAt(kTop, {-kStakeCaptionX, kStakeCaptionY}, kStakeCaptionSize),
        "STAKE", kBodyFont);
  goals.Plyaer1BetScrollerText =
      &label(canvas, "Plyaer1BetScrollerText",
             centreAt(kTop, {kStakeCaptionX, kStakeCaptionY}, kStakeCaptionSize), "", kLargeFont);
  goals.CurrneModeSlider = &slider(canvas, "OnProgressBetChangerFun", kStakeSlider, kStakeRange,
                                   [&goals](float v) { goals.OnProgressBetChangerFun(v); });
}

}  // namespace

// The goal selection comes before the controller in scene order: its fields name the top-up
// dialog and the controller's object.
void buildSinglePlayerBet(engine::Runtime& runtime) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = addCanvas(runtime, "canvas1");
  auto& goals = canvas.addChild("singleBetSelectionController").add<SingleBetSelectionScript>();
  UI_Controller& ui = addController(canvas, "uI_ControllerScipt");
  ui.IsSinglePlayerBetScreen = true;
  ui.singleBetSelectionController = &goals;
  goals.uI_ControllerScipt = &ui;
  bindPlayerPictures(ui);

  addTopBar(ui, canvas, "SINGLE PLAYER");
  buildPlayer(ui, goals, canvas);
  addPowerDiceOption(ui, canvas, kPowerDiceRow);
  buildGoalTable(goals, canvas);
  buildStake(goals, canvas);
  button(canvas, "StartGameSingleMode", kStart, art::menuPictures().startButton, "START",
         [&goals] { goals.StartGameSingleMode(); });
  goals.INAppDialoge = &addTopUpDialog(ui, canvas);
  addScreenFitting(runtime, camera, canvas);
}

}  // namespace scenes
