// The menu controller's fields and operations by name, for the scene builders, delayed calls and
// scripts.
#include "ads/ads_call_manager.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"

// Every field by its scene name, in declared order, for the scene builders and scripts.
void UI_Controller::describe(engine::Members& members) {
  describeMenuFields(members);
  describeMatchFields(members);
  describeDialogFields(members);
  describeSoundFields(members);
  describeMatchOperations(members);
  describeMenuOperations(members);
  describeAdsOperations(members);
}

void UI_Controller::describeMenuFields(engine::Members& members) {
  members.field("isGamePlayScene", isGamePlayScene)
      .field("IsMainScreen", IsMainScreen)
      .field("IsModeSelectionScreen", IsModeSelectionScreen)
      .field("isFromeGamePlay", isFromeGamePlay)
      .field("RateUsDialoge", RateUsDialoge)
      .field("AnimateStarPrefObj", AnimateStarPrefObj)
      .field("canvesObj", canvesObj)
      .field("IsSinglePlayerBetScreen", IsSinglePlayerBetScreen)
      .field("IsMultiPlayerBetScreen", IsMultiPlayerBetScreen)
      .field("adsCallManager", adsCallManager)
      .field("EarbedDbPopUp", EarbedDbPopUp)
      .field("EarbedDbPopUpText", EarbedDbPopUpText)
      .field("StoreDb", StoreDb)
      .field("AvatarSprites", AvatarSprites)
      .field("OnPowerChipsSprt", OnPowerChipsSprt)
      .field("OnOFFPowerChipsSprt", OnOFFPowerChipsSprt)
      .field("OFFOnPowerChipsSprt", OFFOnPowerChipsSprt)
      .field("OFFoFFPowerChipsSprt", OFFoFFPowerChipsSprt)
      .field("Player1AvatarImage", Player1AvatarImage)
      .field("PowerUpUseOnBtn", PowerUpUseOnBtn)
      .field("PowerUpsUseOffBtn", PowerUpsUseOffBtn)
      .field("Player1Total_PowerUpChipsCount_Text", Player1Total_PowerUpChipsCount_Text)
      .field("Player1Total_CoinsChipsCount_Text", Player1Total_CoinsChipsCount_Text)
      .field("InputNameText_Player1", InputNameText_Player1)
      .field("selecteAvatarSPModeKey", selecteAvatarSPModeKey)
      .field("singleBetSelectionController", singleBetSelectionController)
      .field("Avatar2Sprites", Avatar2Sprites)
      .field("RobotAvatar2Sprites", RobotAvatar2Sprites)
      .field("BetSelectionObjArr", BetSelectionObjArr)
      .field("Player2AvatarImage", Player2AvatarImage)
      .field("NextBtnObj", NextBtnObj)
      .field("PrvBtnObj", PrvBtnObj)
      .field("InputNameObj", InputNameObj)
      .field("VcComputerObj", VcComputerObj)
      .field("Player2Total_PowerUpChipsCount_Text", Player2Total_PowerUpChipsCount_Text)
      .field("Player2Total_CoinsChipsCount_Text", Player2Total_CoinsChipsCount_Text)
      .field("InputNameText_Player2", InputNameText_Player2)
      .field("multiPlayerBetSelectionScript", multiPlayerBetSelectionScript)
      .field("selecteAvatarPlayer1MP_ModeKey", selecteAvatarPlayer1MP_ModeKey)
      .field("selecteAvatarPlayer2MP_ModeKey", selecteAvatarPlayer2MP_ModeKey)
      .field("selecteAvatarPlayer1VC_ModeKey", selecteAvatarPlayer1VC_ModeKey)
      .field("selecteAvatarPlayer2VC_ModeKey", selecteAvatarPlayer2VC_ModeKey)
      .field("powerChipsCountObj_p1", powerChipsCountObj_p1)
      .field("PowerChipsCountObj_P2", PowerChipsCountObj_P2)
      .field("ChipCountObj_P1", ChipCountObj_P1)
      .field("ChipsCountObj_P2", ChipsCountObj_P2);
}

void UI_Controller::describeMatchFields(engine::Members& members) {
  members.field("P1AvatarCircle", P1AvatarCircle)
      .field("P2AvatarCircle", P2AvatarCircle)
      .field("player1_BoardAreaObj", player1_BoardAreaObj)
      .field("Player2_BoardAreaObj", Player2_BoardAreaObj)
      .field("GameRulesBoardAreaObj", GameRulesBoardAreaObj)
      .field("p1AvatarImage", p1AvatarImage)
      .field("p2AvatarImage", p2AvatarImage)
      .field("p1NameText", p1NameText)
      .field("p2NameText", p2NameText)
      .field("PopUpAlertMessgTextObj", PopUpAlertMessgTextObj)
      .field("GameOverDialoge_SP", GameOverDialoge_SP)
      .field("GameOverDialoge_MP", GameOverDialoge_MP)
      .field("ShopDb_ChipsDialoge", ShopDb_ChipsDialoge)
      .field("ShopDB_PowerChipsDialoge", ShopDB_PowerChipsDialoge)
      .field("ShopDb_chipsBtnimage", ShopDb_chipsBtnimage)
      .field("ShopDb_PowerChipsBtnimage", ShopDb_PowerChipsBtnimage)
      .field("ChipsSelectBtn_ShopDB", ChipsSelectBtn_ShopDB)
      .field("ChipsUnSelectBtn_ShopDB", ChipsUnSelectBtn_ShopDB)
      .field("PowerChipsSelectBtn_ShopDB", PowerChipsSelectBtn_ShopDB)
      .field("PowerChipsUnSelectBtn_ShopDB", PowerChipsUnSelectBtn_ShopDB)
      .field("CurrSelectedAvatarNumber_Player1", CurrSelectedAvatarNumber_Player1)
      .field("CurrSelectedAvatarNumber_Player2", CurrSelectedAvatarNumber_Player2);
}

void UI_Controller::describeDialogFields(engine::Members& members) {
  members.field("PlayerNametext", PlayerNametext)
      .field("TrophyImage", TrophyImage)
      .field("WinTrophyImages", WinTrophyImages)
      .field("TotalChipstext", TotalChipstext)
      .field("TotalPowerChipsText", TotalPowerChipsText)
      .field("TotalMatch_GainScore", TotalMatch_GainScore)
      .field("currentTotalGaolsText", currentTotalGaolsText)
      .field("WinnerTophySprite", WinnerTophySprite)
      .field("LossTrophySprite", LossTrophySprite)
      .field("YouWinnerSprite", YouWinnerSprite)
      .field("YouLossSprite", YouLossSprite)
      .field("CurrentGoalTextMM", CurrentGoalTextMM)
      .field("WinTropyImagesMM", WinTropyImagesMM)
      .field("P1_NameImageMM", P1_NameImageMM)
      .field("P1_AvatarImageMM", P1_AvatarImageMM)
      .field("P1_InputNameText", P1_InputNameText)
      .field("P1_TotalChipsTextMM", P1_TotalChipsTextMM)
      .field("P1_TotalPowerChipsTextMM", P1_TotalPowerChipsTextMM)
      .field("P1_CurrentGainTotalGoalsTextMM", P1_CurrentGainTotalGoalsTextMM)
      .field("P2_NameImageMM", P2_NameImageMM)
      .field("P2_AvatarImageMM", P2_AvatarImageMM)
      .field("P2_InputNameText", P2_InputNameText)
      .field("P2_TotalChipsTextMM", P2_TotalChipsTextMM)
      .field("P2_TotalPowerChipsTextMM", P2_TotalPowerChipsTextMM)
      .field("P2_CurrentGainTotalGoalsTextMM", P2_CurrentGainTotalGoalsTextMM)
      .field("PlayerOneWonSprite", PlayerOneWonSprite)
      .field("PlayerTwoWonSprite", PlayerTwoWonSprite);
}

void UI_Controller::describeSoundFields(engine::Members& members) {
  members.field("aduiosSource", aduiosSource)
      .field("ButtonClickclip", ButtonClickclip)
      .field("CupTapSoundclip", CupTapSoundclip)
      .field("Diceclickclip", Diceclickclip)
      .field("FArkleSoundclip", FArkleSoundclip)
      .field("FreeRollSoundclip", FreeRollSoundclip)
      .field("GameFaildSoundclip", GameFaildSoundclip)
      .field("GameOverSoundclip", GameOverSoundclip)
      .field("PowerUseSoundclip", PowerUseSoundclip)
      .field("RoundUpSoundclip", RoundUpSoundclip)
      .field("DiceRollSoundclip", DiceRollSoundclip)
      .field("DiceShootSoundclip", DiceShootSoundclip)
      .field("VedioNotAvaibletext", VedioNotAvaibletext)
      .field("VedioNotAvaibletext2", VedioNotAvaibletext2)
      .field("isSecondTimeGameRunning", isSecondTimeGameRunning)
      .field("ISChipEarned", ISChipEarned)
      .field("modeChosen", modeChosen);
}

// The operations without arguments, for delayed calls, animation events and scripts.
void UI_Controller::describeMatchOperations(engine::Members& members) {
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

void UI_Controller::describeMenuOperations(engine::Members& members) {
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
