// The menu controller's fields and operations by name, for the scene builders, delayed calls and
// scripts.
#include "ads/ads_call_manager.h"
#include "engine/ui/button.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"

// Every field by its scene name, in declared order, for the scene builders and scripts.
void UI_Controller::describe(engine::Members& members) {
  // The four field lists run one after another, so the declared order holds across them only while
  // these calls stay in this sequence. A new field goes into the list that holds its neighbours in
  // the class.
  describeMenuFields(members);
  describeMatchFields(members);
  describeDialogFields(members);
  describeSoundFields(members);
  // The names registered from here on let a delayed call find its method: LoadGamePlayScene passes
  // "DelayLoadGamePlay" and 0.5 to invoke, and half a second later that method loads the game play
  // scene.
  describeMatchOperations(members);
  describeMenuOperations(members);
  describeAdsOperations(members);
}

// Holds the flags that tell one screen from another, the avatar pictures with their storage keys,
// and the player areas of the bet screens. The start method reads many of them on the first frame,
// so their values must be in place by then.
void UI_Controller::describeMenuFields(engine::Members& members) {
  // IsSinglePlayerBetScreen needs singleBetSelectionController set, and IsMultiPlayerBetScreen
  // needs multiPlayerBetSelectionScript, because start calls through the matching pointer. The
  // order of backKeyCloseButtons matters: the back key presses the first one active in the
  // hierarchy and quits the application when none is. Avatars are stored by position, so index 2
  // means the third picture, and reordering a list changes the face a stored choice brings back.
  members.field(MEMBER(isGamePlayScene))
      .field(MEMBER(IsMainScreen))
      .field(MEMBER(IsModeSelectionScreen))
      .field(MEMBER(isFromeGamePlay))
      .field(MEMBER(RateUsDialoge))
      .field(MEMBER(AnimateStarPrefObj))
      .field(MEMBER(canvesObj))
      .field(MEMBER(IsSinglePlayerBetScreen))
      .field(MEMBER(IsMultiPlayerBetScreen))
      .field(MEMBER(backKeyCloseButtons))
      .field(MEMBER(adsCallManager))
      .field(MEMBER(EarbedDbPopUp))
      .field(MEMBER(EarbedDbPopUpText))
      .field(MEMBER(StoreDb))
      .field(MEMBER(AvatarSprites))
      .field(MEMBER(OnPowerChipsSprt))
      .field(MEMBER(OnOFFPowerChipsSprt))
      .field(MEMBER(OFFOnPowerChipsSprt))
      .field(MEMBER(OFFoFFPowerChipsSprt))
      .field(MEMBER(Player1AvatarImage))
      .field(MEMBER(PowerUpUseOnBtn))
      .field(MEMBER(PowerUpsUseOffBtn))
      .field(MEMBER(Player1Total_PowerUpChipsCount_Text))
      .field(MEMBER(Player1Total_CoinsChipsCount_Text))
      .field(MEMBER(InputNameText_Player1))
      .field(MEMBER(selecteAvatarSPModeKey))
      .field(MEMBER(singleBetSelectionController))
      .field(MEMBER(Avatar2Sprites))
      .field(MEMBER(RobotAvatar2Sprites))
      .field(MEMBER(BetSelectionObjArr))
      .field(MEMBER(Player2AvatarImage))
      .field(MEMBER(NextBtnObj))
      .field(MEMBER(PrvBtnObj))
      .field(MEMBER(InputNameObj))
      .field(MEMBER(VcComputerObj))
      .field(MEMBER(Player2Total_PowerUpChipsCount_Text))
      .field(MEMBER(Player2Total_CoinsChipsCount_Text))
      .field(MEMBER(InputNameText_Player2))
      .field(MEMBER(multiPlayerBetSelectionScript))
      .field(MEMBER(selecteAvatarPlayer1MP_ModeKey))
      .field(MEMBER(selecteAvatarPlayer2MP_ModeKey))
      .field(MEMBER(selecteAvatarPlayer1VC_ModeKey))
      .field(MEMBER(selecteAvatarPlayer2VC_ModeKey))
      .field(MEMBER(powerChipsCountObj_p1))
      .field(MEMBER(PowerChipsCountObj_P2))
      .field(MEMBER(ChipCountObj_P1))
      .field(MEMBER(ChipsCountObj_P2));
}

// The last two entries are state, not scene parts: the positions in AvatarSprites and
// Avatar2Sprites of the pictures last shown from those lists. The avatar buttons step on from
// them, so with three pictures and 2 on show the next is 0. A number written without its picture
// makes the next press jump.
void UI_Controller::describeMatchFields(engine::Members& members) {
  members.field(MEMBER(P1AvatarCircle))
      .field(MEMBER(P2AvatarCircle))
      .field(MEMBER(player1_BoardAreaObj))
      .field(MEMBER(Player2_BoardAreaObj))
      .field(MEMBER(GameRulesBoardAreaObj))
      .field(MEMBER(p1AvatarImage))
      .field(MEMBER(p2AvatarImage))
      .field(MEMBER(p1NameText))
      .field(MEMBER(p2NameText))
      .field(MEMBER(PopUpAlertMessgTextObj))
      .field(MEMBER(GameOverDialoge_SP))
      .field(MEMBER(GameOverDialoge_MP))
      .field(MEMBER(ShopDb_ChipsDialoge))
      .field(MEMBER(ShopDB_PowerChipsDialoge))
      .field(MEMBER(ShopDb_chipsBtnimage))
      .field(MEMBER(ShopDb_PowerChipsBtnimage))
      .field(MEMBER(ChipsSelectBtn_ShopDB))
      .field(MEMBER(ChipsUnSelectBtn_ShopDB))
      .field(MEMBER(PowerChipsSelectBtn_ShopDB))
      .field(MEMBER(PowerChipsUnSelectBtn_ShopDB))
      .field(MEMBER(CurrSelectedAvatarNumber_Player1))
      .field(MEMBER(CurrSelectedAvatarNumber_Player2));
}

// The spellings count here, because scene builders and scripts ask for a field by its name.
// Renaming one in the class also means changing whatever asks for the old name.
void UI_Controller::describeDialogFields(engine::Members& members) {
  members.field(MEMBER(PlayerNametext))
      .field(MEMBER(TrophyImage))
      .field(MEMBER(WinTrophyImages))
      .field(MEMBER(TotalChipstext))
      .field(MEMBER(TotalPowerChipsText))
      .field(MEMBER(TotalMatch_GainScore))
      .field(MEMBER(currentTotalGaolsText))
      .field(MEMBER(WinnerTophySprite))
      .field(MEMBER(LossTrophySprite))
      .field(MEMBER(YouWinnerSprite))
      .field(MEMBER(YouLossSprite))
      .field(MEMBER(CurrentGoalTextMM))
      .field(MEMBER(WinTropyImagesMM))
      .field(MEMBER(P1_NameImageMM))
      .field(MEMBER(P1_AvatarImageMM))
      .field(MEMBER(P1_InputNameText))
      .field(MEMBER(P1_TotalChipsTextMM))
      .field(MEMBER(P1_TotalPowerChipsTextMM))
      .field(MEMBER(P1_CurrentGainTotalGoalsTextMM))
      .field(MEMBER(P2_NameImageMM))
      .field(MEMBER(P2_AvatarImageMM))
      .field(MEMBER(P2_InputNameText))
      .field(MEMBER(P2_TotalChipsTextMM))
      .field(MEMBER(P2_TotalPowerChipsTextMM))
      .field(MEMBER(P2_CurrentGainTotalGoalsTextMM))
      .field(MEMBER(PlayerOneWonSprite))
      .field(MEMBER(PlayerTwoWonSprite));
}

// The list runs on past the sound clips because it follows the declared order and takes in the
// fields that come last.
void UI_Controller::describeSoundFields(engine::Members& members) {
  // modeChosen is working state: selectMode sets it on the first choice and returns at once when
  // it is already true. A scene that set it to true would open with mode buttons that do nothing.
  members.field(MEMBER(aduiosSource))
      .field(MEMBER(ButtonClickclip))
      .field(MEMBER(CupTapSoundclip))
      .field(MEMBER(Diceclickclip))
      .field(MEMBER(FArkleSoundclip))
      .field(MEMBER(FreeRollSoundclip))
      .field(MEMBER(GameFaildSoundclip))
      .field(MEMBER(GameOverSoundclip))
      .field(MEMBER(PowerUseSoundclip))
      .field(MEMBER(RoundUpSoundclip))
      .field(MEMBER(DiceRollSoundclip))
      .field(MEMBER(DiceShootSoundclip))
      .field(MEMBER(VedioNotAvaibletext))
      .field(MEMBER(VedioNotAvaibletext2))
      .field(MEMBER(isSecondTimeGameRunning))
      .field(MEMBER(ISChipEarned))
      .field(MEMBER(modeChosen));
}

// The operations without arguments, for delayed calls, animation events and scripts.
void UI_Controller::describeMatchOperations(engine::Members& members) {
  // Each entry joins a name to this object and a method, so a call by name lands on the controller
  // that was described. The name is a separate string: after a method is renamed, callers still
  // use the old string until it is changed as well. SelectPowerDiceService, LoadScene and
  // DialogeOpenFun are absent because they need an argument.
  members
      .operation("SetPlayerBoard_WRT_ModeSelection", this,
                 &UI_Controller::SetPlayerBoard_WRT_ModeSelection)
      .operation("SetAvatarAndInputNameValue", this, &UI_Controller::SetAvatarAndInputNameValue)
      .operation("DealyToEnableFaslePopuptextAlertObj", this,
                 &UI_Controller::DealyToEnableFaslePopuptextAlertObj)
      .operation("ButtonClickFun", this, &UI_Controller::ButtonClickFun)
      .operation("CupTapSoundClickFun", this, &UI_Controller::CupTapSoundClickFun)
      .operation("DiceRollSoundclipClickFun", this, &UI_Controller::DiceRollSoundclipClickFun)
      .operation("DiceShootSoundPlayFun", this, &UI_Controller::DiceShootSoundPlayFun)
      .operation("DiceclickclipClickFun", this, &UI_Controller::DiceclickclipClickFun)
      .operation("FArkleSoundclipClickFun", this, &UI_Controller::FArkleSoundclipClickFun)
      .operation("FreeRollSoundclipClickFun", this, &UI_Controller::FreeRollSoundclipClickFun)
      .operation("GameFaildSoundclipClickFun", this, &UI_Controller::GameFaildSoundclipClickFun)
      .operation("GameOverSoundclipClickFun", this, &UI_Controller::GameOverSoundclipClickFun)
      .operation("PowerUseSoundclipClickFun", this, &UI_Controller::PowerUseSoundclipClickFun)
      .operation("RoundUpSoundclipFun", this, &UI_Controller::RoundUpSoundclipFun)
      .operation("SetVsComputerInputNameActive", this, &UI_Controller::SetVsComputerInputNameActive)
      .operation("SurrenderGame", this, &UI_Controller::SurrenderGame);
}

// The three mode entries share selectMode, so when two are called in a row only the first sets the
// mode and starts its scene. ShowPrefsValueMultiPlayerMode_BetArea already ends with
// RoboAvatarSelection; calling that again in VsCOMPUTER mode draws and stores another robot.
void UI_Controller::describeMenuOperations(engine::Members& members) {
  // The two OnValueType entries copy the text of a name field into AppController, so they have to
  // run after each edit or the app state keeps the earlier name.
  members.operation("SinglePlayerSelection", this, &UI_Controller::SinglePlayerSelection)
      .operation("TwoPlayerSelection", this, &UI_Controller::TwoPlayerSelection)
      .operation("VsComputerSelection", this, &UI_Controller::VsComputerSelection)
      .operation("LoadGamePlayScene", this, &UI_Controller::LoadGamePlayScene)
      .operation("DelayLoadGamePlay", this, &UI_Controller::DelayLoadGamePlay)
      .operation("Player1_AvatarSelection", this, &UI_Controller::Player1_AvatarSelection)
      .operation("Player2_AvatarSelection", this, &UI_Controller::Player2_AvatarSelection)
      .operation("RoboAvatarSelection", this, &UI_Controller::RoboAvatarSelection)
      .operation("SetPlayer1_NameValue_OnValueType", this,
                 &UI_Controller::SetPlayer1_NameValue_OnValueType)
      .operation("SetPlayer2_NameValue_OnValueType", this,
                 &UI_Controller::SetPlayer2_NameValue_OnValueType)
      .operation("ShowPrefsValueSinglePlayerMode_BetArea", this,
                 &UI_Controller::ShowPrefsValueSinglePlayerMode_BetArea)
      .operation("ShowPrefsValueMultiPlayerMode_BetArea", this,
                 &UI_Controller::ShowPrefsValueMultiPlayerMode_BetArea)
      .operation("AvatarPrefValueSetShowOFf_TwoPlayer", this,
                 &UI_Controller::AvatarPrefValueSetShowOFf_TwoPlayer)
      .operation("CheckPowerDiceSerivce", this, &UI_Controller::CheckPowerDiceSerivce);
}

// On a bet screen outside MULTI_PLAYER mode, an operation that changes the single-player wallet
// need not refresh player 1's counters, since update rewrites them from that wallet every frame.
void UI_Controller::describeAdsOperations(engine::Members& members) {
  members.operation("WatchedVedioChips", this, &UI_Controller::WatchedVedioChips)
      .operation("WatchedVedioPowerDice", this, &UI_Controller::WatchedVedioPowerDice)
      .operation("CloseEarnedDbPopDbShowCoinsEffect", this,
                 &UI_Controller::CloseEarnedDbPopDbShowCoinsEffect)
      .operation("DelayToPlayFx", this, &UI_Controller::DelayToPlayFx)
      .operation("ShopChips_DialogeSelection", this, &UI_Controller::ShopChips_DialogeSelection)
      .operation("ShopPowerChips_DialogeSelection", this,
                 &UI_Controller::ShopPowerChips_DialogeSelection)
      .operation("ShowAd", this, &UI_Controller::ShowAd);
}
