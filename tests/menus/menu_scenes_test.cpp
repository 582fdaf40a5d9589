/*
 * Drives the menu scenes by button presses and elapsed time, and checks what the scripts, the
 * saved settings and the match rely on: object names, the children of the buttons, music and click
 * sounds that outlive a scene, timed exits and dialogs, and the pictures and names shown. The
 * fixture gives each test a new runtime and resets the app state, which is shared through static
 * members of AppController. Tests therefore set the mode, options or settings first and enter the
 * scene afterwards. Times given to advance add up within a test.
 */
#include <string>

#include "engine/animator.h"
#include "engine/sound_source.h"
#include "engine/ui/text_input.h"
#include "menus/bet_buttons.h"
#include "menus/menu_fixture.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/single_bet_selection_script.h"
#include "presentation/dialog_content.h"
#include "presentation/music.h"
#include "presentation/sound_player.h"

namespace {

using Mode = AppController::GamePlayMode;

// --- Names the scripts find things by -----------------------------------------------------

struct Binding {
  // The scene to enter before looking for the component.
  const char* scene;
  // Type and field are matched as text through the component's member table, so renaming either in
  // the code means changing the row here.
  const char* type;
  const char* field;
  // The name expected on the object the field points to, which may differ from the field's own
  // name when the object calls an operation.
  const char* objectName;
};

// An object a field binds carries the field's name; a button, slider or text input the name of
// the operation it calls.
const Binding kBindings[] = {
    {"MainMenu", "UI_Controller", "canvesObj", "canvesObj"},
    {"MainMenu", "UI_Controller", "RateUsDialoge", "RateUsDialoge"},
    {"MainMenu", "UI_Controller", "aduiosSource", "TapSound"},
    {"MainMenu", "CameraMultiResolution", "canvas1", "canvesObj"},
    {"MainMenu", "CameraMultiResolution", "gmPlayCamera", "gmPlayCamera"},
    {"MainMenu", "SettingDialoge", "SettingDB", "SettingDB"},
    {"MainMenu", "SettingDialoge", "MusicSlider", "MusicVolumSettingFun"},
    {"MainMenu", "SettingDialoge", "SoundSlider", "SoundVolumSettingFun"},
    {"MainMenu", "SoundVolume", "MusicSlider", "MusicOff"},
    {"MainMenu", "SoundVolume", "SoundSlider", "SoundOff"},
    {"MainMenu", "RateUs", "mypanel", "RateUsDialoge"},
    {"SinglePlayerBet", "SingleBetSelectionScript", "INAppDialoge", "INAppDialoge"},
    {"SinglePlayerBet", "SingleBetSelectionScript", "uI_ControllerScipt", "uI_ControllerScipt"},
    {"SinglePlayerBet", "SingleBetSelectionScript", "CurrneModeSlider", "OnProgressBetChangerFun"},
    {"SinglePlayerBet", "SingleBetSelectionScript", "Plyaer1BetScrollerText",
     "Plyaer1BetScrollerText"},
    {"SinglePlayerBet", "SingleBetSelectionScript", "DefaultSelectedGoaldUIBtnOb",
     "SelectGoalPoint_Fun:1"},
    {"SinglePlayerBet", "UI_Controller", "StoreDb", "INAppDialoge"},
    {"SinglePlayerBet", "UI_Controller", "singleBetSelectionController",
     "singleBetSelectionController"},
    {"SinglePlayerBet", "UI_Controller", "PowerUpUseOnBtn", "SelectPowerDiceService:true"},
    {"SinglePlayerBet", "UI_Controller", "PowerUpsUseOffBtn", "SelectPowerDiceService:false"},
    {"SinglePlayerBet", "UI_Controller", "Player1AvatarImage", "Player1AvatarImage"},
    {"SinglePlayerBet", "UI_Controller", "InputNameText_Player1", "InputNameText_Player1"},
    {"SinglePlayerBet", "UI_Controller", "Player1Total_CoinsChipsCount_Text",
     "Player1Total_CoinsChipsCount_Text"},
    {"MultiPlayerBet", "MultiPlayerBetSelectionScript", "ShopBtn", "DialogeOpenFun:INAppDialoge"},
    {"MultiPlayerBet", "MultiPlayerBetSelectionScript", "GoaldDisplayText", "GoaldDisplayText"},
    {"MultiPlayerBet", "MultiPlayerBetSelectionScript", "DefaultSelectedGoaldUIBtnOb",
     "SelectBet_Fun:1"},
    {"MultiPlayerBet", "UI_Controller", "multiPlayerBetSelectionScript",
     "multiPlayerBetSelectionScript"},
    {"MultiPlayerBet", "UI_Controller", "InputNameObj", "SetPlayer2_NameValue_OnValueType"},
    {"MultiPlayerBet", "UI_Controller", "NextBtnObj", "Player2_AvatarSelection:2"},
    {"MultiPlayerBet", "UI_Controller", "PrvBtnObj", "Player2_AvatarSelection:1"},
    {"MultiPlayerBet", "UI_Controller", "VcComputerObj", "VcComputerObj"},
    {"MultiPlayerBet", "UI_Controller", "Player2AvatarImage", "Player2AvatarImage"},
    {"MultiPlayerBet", "UI_Controller", "powerChipsCountObj_p1", "powerChipsCountObj_p1"},
    {"MultiPlayerBet", "UI_Controller", "PowerChipsCountObj_P2", "PowerChipsCountObj_P2"},
    {"MultiPlayerBet", "UI_Controller", "ChipCountObj_P1", "ChipCountObj_P1"},
    {"MultiPlayerBet", "UI_Controller", "ChipsCountObj_P2", "ChipsCountObj_P2"},
    {"MultiPlayerBet", "UI_Controller", "InputNameText_Player2", "InputNameText_Player2"},
    {"MultiPlayerBet", "UI_Controller", "Player2Total_PowerUpChipsCount_Text",
     "Player2Total_PowerUpChipsCount_Text"},
    {"Splash", "CameraMultiResolution", "canvas1", "canvas1"},
};

// Returns the first component of the type in the runtime's walk, or null. The walk visits the
// remaining objects too, so the null check is what keeps a later match from replacing the first.
engine::Component* componentOfType(const engine::Runtime& runtime, std::string_view type) {
  engine::Component* found = nullptr;
  runtime.forEachObject([&](engine::SceneObject& o) {
    if (found == nullptr) found = o.getByType(type);
  });
  return found;
}

TEST_F(MenuScenes, EveryBoundObjectCarriesTheNameScriptsFindItBy) {
  AppController::gamePlayMode = Mode::MULTI_PLAYER;
  for (const Binding& binding : kBindings) {
    SCOPED_TRACE(std::string(binding.scene) + " " + binding.type + "." + binding.field);
    // A missing component or an unbound field ends the whole test at that row, while a wrong name
    // is reported and the later rows still run; the trace names the row.
    enter(binding.scene);
    engine::Component* component = componentOfType(runtime, binding.type);
    ASSERT_NE(component, nullptr);
    const engine::Field* field = component->members().findField(binding.field);
    ASSERT_NE(field, nullptr);
    // A field can exist and still point to nothing; this has to be ruled out before its name is
    // read.
    ASSERT_NE(field->object(), nullptr);
    EXPECT_EQ(field->object()->name(), binding.objectName);
  }
}

// The screens read their numbers back from the buttons' children, so the buttons must keep the
// layout the bet components expect, in the tables' order.
TEST_F(MenuScenes, GoalAndBetButtonsHoldTheirLabelsThenTheirMarker) {
  enter("SinglePlayerBet");
  auto& goals = *runtime.findComponent<SingleBetSelectionScript>();
  const std::vector<engine::TextLabel*>* goalRows[] = {
      &goals.Bet1_SelectionTextArry, &goals.Bet2_SelectionTextArry, &goals.Bet3_SelectionTextArry,
      &goals.Bet4_SelectionTextArry};
  for (std::size_t r = 0; r < 4; ++r) {
    // Button names count from 1 and the rows from 0, so row 0 belongs to "SelectGoalPoint_Fun:1".
    engine::SceneObject* button = runtime.find("SelectGoalPoint_Fun:" + std::to_string(r + 1));
    ASSERT_NE(button, nullptr);
    // Three labels and the marker. The counts are asserted before the children are indexed, so a
    // changed layout fails here instead of reading past the end.
    ASSERT_EQ(button->childCount(), 4u);
    ASSERT_EQ(goalRows[r]->size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
      // Compares addresses, not words: the component must hold the very labels on the button, or
      // it would read or write text the player does not see.
      EXPECT_EQ((*goalRows[r])[c], button->child(c)->get<engine::TextLabel>());
    }
  }

  AppController::gamePlayMode = Mode::MULTI_PLAYER;
  enter("MultiPlayerBet");
  auto& bets = *runtime.findComponent<MultiPlayerBetSelectionScript>();
  const std::vector<engine::TextLabel*>* betRows[] = {
      &bets.Bet1_SelectionTextArry, &bets.Bet2_SelectionTextArry, &bets.Bet3_SelectionTextArry,
      &bets.Bet4_SelectionTextArry, &bets.Bet5_SelectionTextArry};
  // The stakes of the plain table, in button order. With power dice on, the first button shows 250
  // instead, as the power dice test below expects.
  const char* shown[] = {"50", "100", "250", "500", "1000"};
  for (std::size_t r = 0; r < 5; ++r) {
    engine::SceneObject* button = runtime.find("SelectBet_Fun:" + std::to_string(r + 1));
    ASSERT_NE(button, nullptr);
    // A bet button has one label, so its marker is the second child, whereas on a goal button it
    // is the fourth.
    ASSERT_EQ(button->childCount(), 2u);
    ASSERT_EQ(betRows[r]->size(), 1u);
    EXPECT_EQ((*betRows[r])[0], button->child(0)->get<engine::TextLabel>());
    EXPECT_EQ((*betRows[r])[0]->text, shown[r]);
    // Only the first button is marked when the screen opens, in line with the default button bound
    // in the table above.
    EXPECT_EQ(bet_buttons::marker(*button)->activeSelf(), r == 0);
  }
}

// --- Music --------------------------------------------------------------------------------

TEST_F(MenuScenes, TheFirstMenuMusicPlaysOnThroughEverySceneAsOneObject) {
  // Only the splash screen is entered by hand; it has to move on to the main menu by itself within
  // 0.2 seconds.
  enter("Splash");
  advance(0.2);
  ASSERT_EQ(runtime.sceneName(), "MainMenu");
  runtime.frame();
  Music* music = Music::Instace.get();
  ASSERT_NE(music, nullptr);
  engine::SoundSource* theme = music->object().get<engine::SoundSource>();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->clip->name, "MenuMusic");
  EXPECT_TRUE(theme->loop);
  EXPECT_TRUE(theme->playing());
  // Kept to compare addresses later: the sound-effects object itself must survive the scene
  // changes, not merely another object of the same name.
  engine::SceneObject* effects = runtime.find("TapSound");

  AppController::gamePlayMode = Mode::MULTI_PLAYER;
  // The main menu comes up three more times, twice in a row, because a copy left over from an
  // earlier visit would show there as a count of 2.
  for (const char* scene :
       {"SinglePlayerBet", "GAMEPLAY", "MainMenu", "MultiPlayerBet", "MainMenu", "MainMenu"}) {
    SCOPED_TRACE(scene);
    enter(scene);
    // With the frame that enter runs, this makes two frames before counting, so the counts
    // describe the settled scene.
    runtime.frame();
    EXPECT_EQ(Music::Instace.get(), music);
    EXPECT_EQ(count<Music>(), 1);
    EXPECT_EQ(count<SoundPlayer>(), 1);
    EXPECT_EQ(runtime.find("TapSound"), effects);
    EXPECT_TRUE(theme->playing()) << "the first copy's theme plays on";
  }
}

// The sound-effects player is the one the sound volume reaches; a screen entered without passing
// the main menu has a player of its own.
TEST_F(MenuScenes, ClicksPlayAtTheSoundVolumeOnEveryScreenAfterTheMainMenu) {
  // Stored before a scene is loaded, so the first click is expected at 0.4 without the slider
  // being touched.
  runtime.settings().setFloat("SoundSlider", 0.4f);
  enter("SinglePlayerBet");
  EXPECT_EQ(ui().aduiosSource->object().name(), "aduiosSource");
  // Entered directly, the screen has a player of its own, placed under the controller's object.
  EXPECT_EQ(ui().aduiosSource->object().parent(), &ui().object());
  enter("MainMenu");
  EXPECT_EQ(ui().aduiosSource->object().name(), "TapSound");
  // This must stay a reference: the list grows with each click, and a copy would leave the later
  // checks of back() looking at old sounds.
  const auto& played = dynamic_cast<engine::HeadlessAudio&>(runtime.audio()).played();
  press("OPENandclosedDBFun:VolumePanel");
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back().clip, "ButtonClick");
  EXPECT_FLOAT_EQ(played.back().volume, 0.4f);

  engine::Slider* sound = runtime.find("SoundOff")->get<engine::Slider>();
  // Moving the slider has to reach the next click at once, with no scene change in between.
  sound->setValue(0.7f);
  press("SinglePlayerSelection");
  EXPECT_FLOAT_EQ(played.back().volume, 0.7f);
  // Long enough for the menu to play out and the bet screen to load; the click there must still be
  // at 0.7, so the volume set in the menu carries over.
  advance(0.55);
  ASSERT_EQ(runtime.sceneName(), "SinglePlayerBet");
  press("SelectGoalPoint_Fun:2");
  EXPECT_EQ(played.back().clip, "ButtonClick");
  EXPECT_FLOAT_EQ(played.back().volume, 0.7f);
}

// --- The menu's way out -------------------------------------------------------------------

TEST_F(MenuScenes, AModeButtonPlaysTheMenuOutBeforeTheNextScreenComes) {
  enter("MainMenu");
  engine::SceneObject& canvas = *ui().canvesObj;
  engine::SceneObject* content = canvas.findChild("MenuContent");
  ASSERT_NE(content, nullptr);
  press("VsComputerSelection");
  // The press only starts the animation; the scene changes later.
  EXPECT_TRUE(canvas.get<engine::Animator>()->getBool(UI_Controller::kReverceBackFlag));
  // At 0.3 seconds the content is already shrinking but the main menu is still loaded; 0.25
  // seconds later, at 0.55, the next screen must be there.
  advance(0.3);
  EXPECT_LT(content->localScale().x, 1.0f);
  EXPECT_EQ(runtime.sceneName(), "MainMenu");
  advance(0.25);
  EXPECT_EQ(runtime.sceneName(), "MultiPlayerBet");
}

// The second press would otherwise bring up the goal screen with the two-player mode.
TEST_F(MenuScenes, TheFirstModeChosenStandsWhileItsScreenIsOnTheWay) {
  enter("MainMenu");
  press("SinglePlayerSelection");
  // The second press falls within the wait for the first screen and must change neither the mode
  // nor the destination.
  advance(0.2);
  press("TwoPlayerSelection");
  EXPECT_EQ(AppController::gamePlayMode, Mode::SINGLE_PLAYER);
  advance(0.35);
  EXPECT_EQ(runtime.sceneName(), "SinglePlayerBet");
  // Had the second press started a wait of its own at 0.2, it would end by about 0.75 seconds.
  // This carries the time to 1.05, so a late scene change would be seen.
  advance(0.5);
  EXPECT_EQ(runtime.sceneName(), "SinglePlayerBet");
  EXPECT_EQ(AppController::gamePlayMode, Mode::SINGLE_PLAYER);
}

// Opening and closing scale the dialog's content, while the dialog object itself is switched on
// and off. The test follows both, since a dialog that is active but still shrunk would be as good
// as closed to the player.
TEST_F(MenuScenes, ADialogOpensAgainAfterItsClosingAnimationHidIt) {
  enter("MainMenu");
  // This dialog only shows that a name search passes over hidden objects; the rest of the test
  // works on the settings dialog and keeps its pointer for that reason.
  engine::SceneObject* dialog = runtime.find("RateUsDialoge");
  ASSERT_EQ(dialog, nullptr) << "closed dialogs are not found by name while hidden";
  press("DialogeOpenFun:SettingDB");
  dialog = runtime.find("SettingDB");
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject& content = *dialog_content::of(*dialog);
  advance(0.5);
  EXPECT_FLOAT_EQ(content.localScale().x, 1.0f);

  ui().DialogeCloseFun(dialog);
  // The closing animation is caught halfway: after 0.1 seconds the dialog is still active and
  // smaller, and by 0.2 it must be hidden.
  advance(0.1);
  EXPECT_TRUE(dialog->activeSelf()) << "the closing animation is still playing";
  EXPECT_LT(content.localScale().x, 1.0f);
  advance(0.1);
  EXPECT_FALSE(dialog->activeSelf());

  // Reopened through the saved pointer, since find would not return the hidden dialog. The content
  // must grow back to full size from whatever scale the closing left.
  ui().DialogeOpenFun(dialog);
  advance(0.5);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_FLOAT_EQ(content.localScale().x, 1.0f);
}

// --- Pictures the player sees -------------------------------------------------------------

TEST_F(MenuScenes, TheListsOfPicturesLetEveryPlayerChoose) {
  enter("MultiPlayerBet");
  // Lower bounds, so pictures may be added freely but not taken away below these numbers.
  EXPECT_GE(ui().AvatarSprites.size(), 6u);
  EXPECT_GE(ui().Avatar2Sprites.size(), 6u);
  EXPECT_GE(ui().RobotAvatar2Sprites.size(), 3u);
}

TEST_F(MenuScenes, TheChosenAvatarShowsOnTheBetScreenAndInTheMatch) {
  AppController::gamePlayMode = Mode::SINGLE_PLAYER;
  // The saved choice has to be in the settings before the scene is entered, as the first check
  // expects avatar 2 without a press.
  runtime.settings().setInt("selecteAvatarSPMode_Key", 2);
  enter("SinglePlayerBet");
  EXPECT_EQ(pictureOf(ui().Player1AvatarImage), "PlayerOneAvatar2");
  // One press steps from avatar 2 to 3, and the match must show the new choice and not the one
  // saved at the start.
  press("Player1_AvatarSelection");
  EXPECT_EQ(pictureOf(ui().Player1AvatarImage), "PlayerOneAvatar3");
  enter("GAMEPLAY");
  EXPECT_EQ(pictureOf(ui().p1AvatarImage), "PlayerOneAvatar3");
}

TEST_F(MenuScenes, TheComputerShowsTheRobotDrawnForItHereAndInTheMatch) {
  AppController::gamePlayMode = Mode::VsCOMPUTER;
  // Feeding the random source fixes which robot comes up, so its picture can be named. The same
  // name is expected in the match, which must keep the robot and not pick another.
  runtime.random().feed(engine::kAnyDraw, {2, 0});
  enter("MultiPlayerBet");
  EXPECT_EQ(pictureOf(ui().Player2AvatarImage), "RobotAvatar2");
  enter("GAMEPLAY");
  EXPECT_EQ(pictureOf(ui().p2AvatarImage), "RobotAvatar2");
}

// What both buttons show when a screen is entered with the option `on` or off; exactly one of the
// two is lit.
struct OptionPictures {
  bool on;
  const char* onButton;
  const char* offButton;
};

// The lit button is the option in force; a bet screen always opens with the plain table.
TEST_F(MenuScenes, ThePowerDiceButtonsShowTheOptionInForce) {
  for (const char* scene : {"SinglePlayerBet", "MultiPlayerBet"}) {
    for (OptionPictures option : {OptionPictures{true, "PowerOnLit", "PowerOffUnlit"},
                                  OptionPictures{false, "PowerOnUnlit", "PowerOffLit"}}) {
      SCOPED_TRACE(std::string(scene) + (option.on ? " on" : " off"));
      AppController::gamePlayMode = Mode::MULTI_PLAYER;
      // Set before the scene is entered, so the first pair of checks covers the pictures on
      // opening and the second pair those after a press.
      AppController::powerChipsSerive =
          option.on ? AppController::PowerChipsSerive::PowerChips_SerivceOnn
                    : AppController::PowerChipsSerive::PowerChips_ServiceOFF;
      enter(scene);
      auto* onImage = ui().PowerUpUseOnBtn->get<engine::Image>();
      auto* offImage = ui().PowerUpsUseOffBtn->get<engine::Image>();
      EXPECT_EQ(pictureOf(onImage), option.onButton);
      EXPECT_EQ(pictureOf(offImage), option.offButton);
      // Presses the button of the other option, so both pictures must change: one goes dark as the
      // other lights up.
      press(option.on ? "SelectPowerDiceService:false" : "SelectPowerDiceService:true");
      EXPECT_EQ(pictureOf(onImage), option.on ? "PowerOnUnlit" : "PowerOnLit");
      EXPECT_EQ(pictureOf(offImage), option.on ? "PowerOffLit" : "PowerOffUnlit");
    }
  }
  // The last pass ends on the multiplayer screen with power dice just switched on, so the first
  // stake reads 250 and not the plain table's 50: the press changes the stakes as well as the
  // pictures.
  EXPECT_EQ(bet_buttons::numberIn(*runtime.find("SelectBet_Fun:1"), 0), 250);
}

// --- Typing a name ------------------------------------------------------------------------

TEST_F(MenuScenes, ANameShowsAsItIsTypedWithTheHintOnlyWhileItIsEmpty) {
  enter("SinglePlayerBet");
  // The input carries the name of the operation it calls, so this finds the text field and not the
  // label that shows the name.
  engine::SceneObject* field = runtime.find("SetPlayer1_NameValue_OnValueType");
  ASSERT_NE(field, nullptr);
  auto* input = field->get<engine::TextInput>();
  // The hint is taken by position, as the field's second child; another order of children would
  // make this test watch the wrong object.
  engine::SceneObject* hint = field->child(1);
  EXPECT_TRUE(hint->activeSelf());
  // Setting the text stands in for typing: the label, the name kept in the app state and the hint
  // must all follow without a further call.
  input->setText("ANNA");
  EXPECT_EQ(ui().InputNameText_Player1->text, "ANNA");
  EXPECT_EQ(AppController::P1InputNameSt, "ANNA");
  EXPECT_FALSE(hint->activeSelf());
  // Clearing the field must empty the stored name too, not leave "ANNA" behind, and bring the hint
  // back.
  input->setText("");
  EXPECT_EQ(AppController::P1InputNameSt, "");
  EXPECT_TRUE(hint->activeSelf());
}

}  // namespace
