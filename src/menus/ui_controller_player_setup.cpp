// The menu controller's player set-up on the bet screens: avatars, names and the stake.
#include <string>

#include "engine/random.h"
#include "engine/runtime.h"
#include "menus/avatar_pictures.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"
#include "menus/power_dice_option.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"

namespace {

using Mode = AppController::GamePlayMode;
using Turn = AppController::PlayerTurn;
using Power = AppController::PowerChipsSerive;

// SelectPowerDiceService puts the stake slider here; the slider's minimum turns it into the base
// stake.
constexpr float kStakeSliderBottom = 0.0f;

void show(engine::TextLabel& label, int number) { label.text = std::to_string(number); }

// The avatar on screen and the index that says which it is are always set together.
void showAvatar(engine::Image& image, const std::vector<engine::Picture>& pictures,
                std::size_t index, int& shownIndex) {
  if (index >= pictures.size()) return;
  image.picture = pictures[index];
  shownIndex = static_cast<int>(index);
}

void showStoredAvatar(engine::Image& image, const std::vector<engine::Picture>& pictures,
                      const std::string& key, int& shownIndex) {
  showAvatar(image, pictures, avatar_pictures::storedIndexIn(pictures, key), shownIndex);
}

// The picture after the one shown, the first after the last; false for an empty list.
bool showNextAvatar(engine::Image& image, const std::vector<engine::Picture>& pictures,
                    int& shownIndex) {
  if (pictures.empty()) return false;
  auto shown = static_cast<std::size_t>(shownIndex);
  showAvatar(image, pictures, avatar_pictures::nextIndex(shown, pictures.size()), shownIndex);
  return true;
}

}  // namespace

// --- Avatars ------------------------------------------------------------------------------

void UI_Controller::Player1_AvatarSelection() {
  if (!showNextAvatar(*Player1AvatarImage, AvatarSprites, CurrSelectedAvatarNumber_Player1)) return;
  SetAvatarIDIntoPrefsModeWise(true, CurrSelectedAvatarNumber_Player1);
  ButtonClickFun();
}

void UI_Controller::Player2_AvatarSelection() {
  if (!showNextAvatar(*Player2AvatarImage, Avatar2Sprites, CurrSelectedAvatarNumber_Player2)) {
    return;
  }
  SetAvatarIDIntoPrefsModeWise(false, CurrSelectedAvatarNumber_Player2);
  ButtonClickFun();
}

// One key per mode and player; a single player has one key whichever button stored it.
void UI_Controller::SetAvatarIDIntoPrefsModeWise(bool IsSinglePlayer, int avatarid) {
  const std::string* key = &selecteAvatarSPModeKey;
  switch (AppController::gamePlayMode) {
    case Mode::SINGLE_PLAYER:
      break;
    case Mode::MULTI_PLAYER:
      key = IsSinglePlayer ? &selecteAvatarPlayer1MP_ModeKey : &selecteAvatarPlayer2MP_ModeKey;
      break;
    case Mode::VsCOMPUTER:
      key = IsSinglePlayer ? &selecteAvatarPlayer1VC_ModeKey : &selecteAvatarPlayer2VC_ModeKey;
      break;
  }
  PlayerPreManager::SetSelectedPlayerAvatarId_(*key, avatarid);
}

// The computer gets a new robot at every opening; the match shows the one stored here.
void UI_Controller::RoboAvatarSelection() {
  if (AppController::gamePlayMode != Mode::VsCOMPUTER || RobotAvatar2Sprites.empty()) return;
  int count = static_cast<int>(RobotAvatar2Sprites.size());
  int robot = runtime().random().range(0, count, engine::kAnyDraw);
  Player2AvatarImage->picture = RobotAvatar2Sprites[static_cast<std::size_t>(robot)];
  PlayerPreManager::SetSelectedPlayerAvatarId_(selecteAvatarPlayer2VC_ModeKey, robot);
  NextBtnObj->setActive(false);
  PrvBtnObj->setActive(false);
  InputNameObj->setActive(false);
  VcComputerObj->setActive(true);
}

// --- Names --------------------------------------------------------------------------------

void UI_Controller::SetPlayer1_NameValue_OnValueType() {
  AppController::P1InputNameSt = InputNameText_Player1->text;
}

void UI_Controller::SetPlayer2_NameValue_OnValueType() {
  AppController::P2InputNameSt = InputNameText_Player2->text;
}

// --- The power-dice option ----------------------------------------------------------------

void UI_Controller::CheckPowerDiceSerivce() {
  bool on = powerDiceOn();
  PowerUpUseOnBtn->get<engine::Image>()->picture = on ? OnPowerChipsSprt : OnOFFPowerChipsSprt;
  PowerUpsUseOffBtn->get<engine::Image>()->picture =
      on ? OFFoFFPowerChipsSprt : OFFOnPowerChipsSprt;
}

// The chosen goal or bet button stays chosen; its numbers under the new option are read back.
void UI_Controller::SelectPowerDiceService(bool Istrue) {
  AppController::powerChipsSerive =
      Istrue ? Power::PowerChips_SerivceOnn : Power::PowerChips_ServiceOFF;
  CheckPowerDiceSerivce();
  if (IsSinglePlayerBetScreen) {
    SingleBetSelectionScript& goals = *singleBetSelectionController;
    if (Istrue) {
      goals.SetAfterChangePoint_AndPrizeUsePowerChipsBtn();
    } else {
      goals.SetBeforeChangePoint_AndPrize();
    }
    goals.ProgressDefaultValue = SingleBetSelectionScript::kBaseStake;
    goals.CurrneModeSlider->setValue(kStakeSliderBottom);
  }
  if (IsMultiPlayerBetScreen) {
    MultiPlayerBetSelectionScript& bets = *multiPlayerBetSelectionScript;
    if (Istrue) {
      bets.SetAfterChangeBetValue_MultiPlayer();
    } else {
      bets.SetBeforeChangeBetValue_MultiPlayer();
    }
  }
  ButtonClickFun();
}

// --- The bet screens' player areas --------------------------------------------------------

void UI_Controller::showWalletCounters() {
  show(*Player1Total_CoinsChipsCount_Text, PlayerPreManager::GetChipsValue_SignleMode());
  show(*Player1Total_PowerUpChipsCount_Text, PlayerPreManager::GetPowerChipsUSeValue_SPMode());
}

void UI_Controller::ShowPrefsValueSinglePlayerMode_BetArea() {
  showWalletCounters();
  showStoredAvatar(*Player1AvatarImage, AvatarSprites, selecteAvatarSPModeKey,
                   CurrSelectedAvatarNumber_Player1);
  CheckPowerDiceSerivce();
}

// The bet screen's component has already given the two-player wallet its starting amounts.
void UI_Controller::ShowPrefsValueMultiPlayerMode_BetArea() {
  Mode mode = AppController::gamePlayMode;
  std::string player1 = playerTag(Turn::PLAYER_1, mode);
  std::string player2 = playerTag(Turn::PLAYER_2, mode);
  if (mode == Mode::VsCOMPUTER) {
    showWalletCounters();
    show(*Player2Total_PowerUpChipsCount_Text,
         PlayerPreManager::GetPowerChipsUSeValue_MPMode(player2));
  } else if (mode == Mode::MULTI_PLAYER) {
    show(*Player1Total_PowerUpChipsCount_Text,
         PlayerPreManager::GetPowerChipsUSeValue_MPMode(player1));
    show(*Player2Total_PowerUpChipsCount_Text,
         PlayerPreManager::GetPowerChipsUSeValue_MPMode(player2));
    show(*Player1Total_CoinsChipsCount_Text,
         PlayerPreManager::GetChipsValue_MultiPlayerMode(player1));
  }
  show(*Player2Total_CoinsChipsCount_Text,
       PlayerPreManager::GetChipsValue_MultiPlayerMode(player2));
  AvatarPrefValueSetShowOFf_TwoPlayer();
  CheckPowerDiceSerivce();
  RoboAvatarSelection();
}

// Against the computer, player 2's picture is the robot RoboAvatarSelection draws next.
void UI_Controller::AvatarPrefValueSetShowOFf_TwoPlayer() {
  switch (AppController::gamePlayMode) {
    case Mode::MULTI_PLAYER:
      showStoredAvatar(*Player1AvatarImage, AvatarSprites, selecteAvatarPlayer1MP_ModeKey,
                       CurrSelectedAvatarNumber_Player1);
      showStoredAvatar(*Player2AvatarImage, Avatar2Sprites, selecteAvatarPlayer2MP_ModeKey,
                       CurrSelectedAvatarNumber_Player2);
      return;
    case Mode::VsCOMPUTER:
      showStoredAvatar(*Player1AvatarImage, AvatarSprites, selecteAvatarPlayer1VC_ModeKey,
                       CurrSelectedAvatarNumber_Player1);
      return;
    case Mode::SINGLE_PLAYER:
      return;
  }
}
