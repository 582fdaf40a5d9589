/*
 * On waking, the controller prepares its scene by its flags: the main menu clears the choices kept
 * in AppController, and the match scene shows the boards and players those choices and the mode
 * call for. Both volumes get their default in every scene.
 */
#include "menus/ui_controller.h"

#include "engine/runtime.h"
#include "menus/avatar_pictures.h"
#include "menus/player_names.h"

namespace {

using player_names::typedOr;

// Renaming either key would orphan the stored volume, and the next awake() would store full volume
// under the new name.
constexpr std::string_view kMusicVolumeKey = "MusicSlider";
constexpr std::string_view kSoundVolumeKey = "SoundSlider";
constexpr float kFullVolume = 1.0f;

// A first run plays at full volume rather than the silent 0 an absent key reads as.
void storeFullVolumeIfAbsent(engine::SettingsStore& settings, std::string_view key) {
  // A volume stored as 0 has its key, so a muted game stays muted.
  if (!settings.hasKey(key)) settings.setFloat(key, kFullVolume);
}

// The stored avatar at its own size.
void showStoredAvatar(engine::Image& image, const std::vector<engine::Picture>& pictures,
                      std::string_view key) {
  // Without pictures the image keeps what the scene gave it, as there is nothing to index.
  if (pictures.empty()) return;
  image.picture = pictures[avatar_pictures::storedIndexIn(pictures, key)];
  image.setNaturalSize();
}

}  // namespace

// Each visit of the main menu starts with the power dice off and no names typed.
void UI_Controller::resetRunState() {
  isFromeGamePlay = false;
  // With this off, the next ShowAd() only arms the gate and shows nothing.
  isSecondTimeGameRunning = false;
}

void UI_Controller::awake() {
  if (IsMainScreen) {
    AppController::powerChipsSerive = AppController::PowerChipsSerive::PowerChips_ServiceOFF;
    AppController::P1InputNameSt.clear();
    AppController::P2InputNameSt.clear();
  }
  // Both calls use fields that only the match scene needs to bind, so they stay behind its flag.
  if (isGamePlayScene) {
    SetPlayerBoard_WRT_ModeSelection();
    SetAvatarAndInputNameValue();
  }
  storeFullVolumeIfAbsent(runtime().settings(), kMusicVolumeKey);
  storeFullVolumeIfAbsent(runtime().settings(), kSoundVolumeKey);
}

// Areas are only switched on here, never off, so the scene must start with them hidden. The rules
// take the second area when there is no second player.
void UI_Controller::SetPlayerBoard_WRT_ModeSelection() {
  player1_BoardAreaObj->setActive(true);
  if (AppController::gamePlayMode == AppController::GamePlayMode::SINGLE_PLAYER) {
    GameRulesBoardAreaObj->setActive(true);
  } else {
    Player2_BoardAreaObj->setActive(true);
  }
}

void UI_Controller::SetAvatarAndInputNameValue() {
  // Each mode reads its avatars under its own keys, so a choice in one leaves the others alone.
  switch (AppController::gamePlayMode) {
    case AppController::GamePlayMode::SINGLE_PLAYER:
      showStoredAvatar(*p1AvatarImage, AvatarSprites, selecteAvatarSPModeKey);
      p1NameText->text = typedOr(AppController::P1InputNameSt, player_names::kSinglePlayer);
      return;
    case AppController::GamePlayMode::MULTI_PLAYER:
      showStoredAvatar(*p1AvatarImage, AvatarSprites, selecteAvatarPlayer1MP_ModeKey);
      p1NameText->text = typedOr(AppController::P1InputNameSt, player_names::kPlayer1);
      showStoredAvatar(*p2AvatarImage, Avatar2Sprites, selecteAvatarPlayer2MP_ModeKey);
      p2NameText->text = typedOr(AppController::P2InputNameSt, player_names::kPlayer2);
      return;
    case AppController::GamePlayMode::VsCOMPUTER:
      showStoredAvatar(*p1AvatarImage, AvatarSprites, selecteAvatarPlayer1VC_ModeKey);
      p1NameText->text = typedOr(AppController::P1InputNameSt, player_names::kPlayer1);
      showStoredAvatar(*p2AvatarImage, RobotAvatar2Sprites, selecteAvatarPlayer2VC_ModeKey);
      // The computer's name is fixed, and P2InputNameSt is not read in this mode.
      p2NameText->text = player_names::kComputer;
      return;
  }
}
