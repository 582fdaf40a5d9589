#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"
#include "engine/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/state/app_controller.h"

namespace engine {
class Button;
}

class AdsCallManager;
class SingleBetSelectionScript;
class MultiPlayerBetSelectionScript;

// The one controller of the user interface. A copy sits in every scene and its flags say which
// screen it serves: the main menu, a bet screen, or the match, where it marks the turn, flashes
// alerts, plays every sound effect and settles the stakes when the match is over. On the bet
// screens it carries the rewarded videos of the top-up dialog; the match asks it for an
// interstitial.
//
// The fields are the scenes' bindings, in the order the scenes know them; each screen binds only
// the ones it uses, and nothing is owned here.
class UI_Controller : public engine::Component {
 public:
  // Where the game-over dialogs and surrender lead.
  static constexpr const char* kMainMenuScene = "MainMenu";
  static constexpr const char* kSinglePlayerBetScene = "SinglePlayerBet";
  static constexpr const char* kMultiPlayerBetScene = "MultiPlayerBet";
  static constexpr const char* kGamePlayScene = "GAMEPLAY";
  // The menu canvas animation that plays while the menu gives way to the next screen.
  static constexpr const char* kReverceBackFlag = "ReverceBack";

  std::string_view typeName() const override { return "UI_Controller"; }
  void describe(engine::Members& members) override;
  void awake() override;
  void start() override;
  void update() override;
  void onEnable() override;
  // The flags that outlive a scene, as a new run of the game has them.
  static void resetRunState();

  // --- Screen flags and main menu ---
  bool isGamePlayScene = false;
  bool IsMainScreen = false;
  bool IsModeSelectionScreen = false;
  static inline bool isFromeGamePlay = false;
  engine::SceneObject* RateUsDialoge = nullptr;
  engine::SceneObject* AnimateStarPrefObj = nullptr;
  engine::SceneObject* canvesObj = nullptr;
  bool IsSinglePlayerBetScreen = false;
  bool IsMultiPlayerBetScreen = false;
  // The close buttons of the screens that open over the main menu (the rules, the statistics,
  // the history): the back key presses the one that shows, and leaves the game only when none
  // does.
  std::vector<engine::Button*> backKeyCloseButtons;

  // --- Bet screens: rewarded videos, player set-up, counters ---
  AdsCallManager* adsCallManager = nullptr;
  engine::SceneObject* EarbedDbPopUp = nullptr;
  engine::TextLabel* EarbedDbPopUpText = nullptr;
  engine::SceneObject* StoreDb = nullptr;
  std::vector<engine::Picture> AvatarSprites;
  engine::Picture OnPowerChipsSprt;
  engine::Picture OnOFFPowerChipsSprt;
  engine::Picture OFFOnPowerChipsSprt;
  engine::Picture OFFoFFPowerChipsSprt;
  engine::Image* Player1AvatarImage = nullptr;
  engine::SceneObject* PowerUpUseOnBtn = nullptr;
  engine::SceneObject* PowerUpsUseOffBtn = nullptr;
  engine::TextLabel* Player1Total_PowerUpChipsCount_Text = nullptr;
  engine::TextLabel* Player1Total_CoinsChipsCount_Text = nullptr;
  engine::TextLabel* InputNameText_Player1 = nullptr;
  std::string selecteAvatarSPModeKey = "selecteAvatarSPMode_Key";
  SingleBetSelectionScript* singleBetSelectionController = nullptr;
  std::vector<engine::Picture> Avatar2Sprites;
  std::vector<engine::Picture> RobotAvatar2Sprites;
  std::vector<engine::SceneObject*> BetSelectionObjArr;
  engine::Image* Player2AvatarImage = nullptr;
  engine::SceneObject* NextBtnObj = nullptr;
  engine::SceneObject* PrvBtnObj = nullptr;
  engine::SceneObject* InputNameObj = nullptr;
  engine::SceneObject* VcComputerObj = nullptr;
  engine::TextLabel* Player2Total_PowerUpChipsCount_Text = nullptr;
  engine::TextLabel* Player2Total_CoinsChipsCount_Text = nullptr;
  engine::TextLabel* InputNameText_Player2 = nullptr;
  MultiPlayerBetSelectionScript* multiPlayerBetSelectionScript = nullptr;
  std::string selecteAvatarPlayer1MP_ModeKey = "selecteAvatarPlayer1MPMode_Key";
  std::string selecteAvatarPlayer2MP_ModeKey = "selecteAvatarPlayer2MPMode_Key";
  std::string selecteAvatarPlayer1VC_ModeKey = "selecteAvatarPlayer1VCMode_Key";
  std::string selecteAvatarPlayer2VC_ModeKey = "selecteAvatarPlayer2VCMode_Key";
  engine::SceneObject* powerChipsCountObj_p1 = nullptr;
  engine::SceneObject* PowerChipsCountObj_P2 = nullptr;
  engine::SceneObject* ChipCountObj_P1 = nullptr;
  engine::SceneObject* ChipsCountObj_P2 = nullptr;

  // --- The match: players, score-sheet areas, alert, game-over dialogs ---
  engine::SceneObject* P1AvatarCircle = nullptr;
  engine::SceneObject* P2AvatarCircle = nullptr;
  engine::SceneObject* player1_BoardAreaObj = nullptr;
  engine::SceneObject* Player2_BoardAreaObj = nullptr;
  engine::SceneObject* GameRulesBoardAreaObj = nullptr;
  engine::Image* p1AvatarImage = nullptr;
  engine::Image* p2AvatarImage = nullptr;
  engine::TextLabel* p1NameText = nullptr;
  engine::TextLabel* p2NameText = nullptr;
  engine::SceneObject* PopUpAlertMessgTextObj = nullptr;
  engine::SceneObject* GameOverDialoge_SP = nullptr;
  engine::SceneObject* GameOverDialoge_MP = nullptr;

  // --- Bet screens: the top-up dialog ---
  engine::SceneObject* ShopDb_ChipsDialoge = nullptr;
  engine::SceneObject* ShopDB_PowerChipsDialoge = nullptr;
  engine::Image* ShopDb_chipsBtnimage = nullptr;
  engine::Image* ShopDb_PowerChipsBtnimage = nullptr;
  engine::Picture ChipsSelectBtn_ShopDB;
  engine::Picture ChipsUnSelectBtn_ShopDB;
  engine::Picture PowerChipsSelectBtn_ShopDB;
  engine::Picture PowerChipsUnSelectBtn_ShopDB;

 private:
  int CurrSelectedAvatarNumber_Player1 = 0;
  int CurrSelectedAvatarNumber_Player2 = 0;

 public:
  // --- Single-player game-over dialog ---
  engine::TextLabel* PlayerNametext = nullptr;
  engine::Image* TrophyImage = nullptr;
  engine::Image* WinTrophyImages = nullptr;
  engine::TextLabel* TotalChipstext = nullptr;
  engine::TextLabel* TotalPowerChipsText = nullptr;
  engine::TextLabel* TotalMatch_GainScore = nullptr;
  engine::TextLabel* currentTotalGaolsText = nullptr;
  engine::Picture WinnerTophySprite;
  engine::Picture LossTrophySprite;
  engine::Picture YouWinnerSprite;
  engine::Picture YouLossSprite;

  // --- Two-player game-over dialog ---
  engine::TextLabel* CurrentGoalTextMM = nullptr;
  engine::Image* WinTropyImagesMM = nullptr;
  engine::Image* P1_NameImageMM = nullptr;
  engine::Image* P1_AvatarImageMM = nullptr;
  engine::TextLabel* P1_InputNameText = nullptr;
  engine::TextLabel* P1_TotalChipsTextMM = nullptr;
  engine::TextLabel* P1_TotalPowerChipsTextMM = nullptr;
  engine::TextLabel* P1_CurrentGainTotalGoalsTextMM = nullptr;
  engine::Image* P2_NameImageMM = nullptr;
  engine::Image* P2_AvatarImageMM = nullptr;
  engine::TextLabel* P2_InputNameText = nullptr;
  engine::TextLabel* P2_TotalChipsTextMM = nullptr;
  engine::TextLabel* P2_TotalPowerChipsTextMM = nullptr;
  engine::TextLabel* P2_CurrentGainTotalGoalsTextMM = nullptr;
  engine::Picture PlayerOneWonSprite;
  engine::Picture PlayerTwoWonSprite;

  // --- Sound ---
  engine::SoundSource* aduiosSource = nullptr;
  engine::SoundClip ButtonClickclip;
  engine::SoundClip CupTapSoundclip;
  engine::SoundClip Diceclickclip;
  engine::SoundClip FArkleSoundclip;
  engine::SoundClip FreeRollSoundclip;
  engine::SoundClip GameFaildSoundclip;
  engine::SoundClip GameOverSoundclip;
  engine::SoundClip PowerUseSoundclip;
  engine::SoundClip RoundUpSoundclip;
  engine::SoundClip DiceRollSoundclip;
  engine::SoundClip DiceShootSoundclip;

  // --- Rewarded videos ---
  engine::SceneObject* VedioNotAvaibletext = nullptr;
  engine::SceneObject* VedioNotAvaibletext2 = nullptr;
  static inline bool isSecondTimeGameRunning = false;

 private:
  bool ISChipEarned = false;
  // A mode was chosen and its screen is on the way: the first choice stands.
  bool modeChosen = false;
  void backFromMainMenu();

 public:
  // --- The match scene on creation ---
  void SetPlayerBoard_WRT_ModeSelection();
  void SetAvatarAndInputNameValue();

  // --- Scene flow: the mode buttons and leaving a scene ---
  void SinglePlayerSelection();
  void TwoPlayerSelection();
  void VsComputerSelection();
  engine::Sequence LoadSceneOnDelay(std::string sceneName, float timer);
  void LoadGamePlayScene();
  void DelayLoadGamePlay();
  void LoadScene(const std::string& Name);

  // --- Player set-up on the bet screens ---
  void Player1_AvatarSelection();
  void Player2_AvatarSelection();
  void SetAvatarIDIntoPrefsModeWise(bool IsSinglePlayer, int avatarid);
  void RoboAvatarSelection();
  void SetPlayer1_NameValue_OnValueType();
  void SetPlayer2_NameValue_OnValueType();
  void ShowPrefsValueSinglePlayerMode_BetArea();
  void ShowPrefsValueMultiPlayerMode_BetArea();
  void AvatarPrefValueSetShowOFf_TwoPlayer();
  void CheckPowerDiceSerivce();
  void SelectPowerDiceService(bool Istrue);

  // --- Dialog buttons ---
  void OPENandclosedDBFun(engine::SceneObject* DB);
  void DialogeOpenFun(engine::SceneObject* DB);
  void DialogeCloseFun(engine::SceneObject* DB);

  // --- Turn glow and pop-up alert ---
  void SetCurrentPlayerTurnFaceGlowValue(AppController::PlayerTurn CurrentPlayerTurn);
  void ShowTextPopAlertMessage(const std::string& stMessage);
  void DealyToEnableFaslePopuptextAlertObj();

  // --- Sound effects, each one clip played once ---
  void ButtonClickFun();
  void CupTapSoundClickFun();
  void DiceRollSoundclipClickFun();
  void DiceShootSoundPlayFun();
  void DiceclickclipClickFun();
  void FArkleSoundclipClickFun();
  void FreeRollSoundclipClickFun();
  void GameFaildSoundclipClickFun();
  void GameOverSoundclipClickFun();
  void PowerUseSoundclipClickFun();
  void RoundUpSoundclipFun();

  // --- Game over and surrender ---
  void GameOverDialoge_SinglePlayer(bool IsWinnerFound, int pr_TotalGainGaols);
  void GameOverDialoge_Multiplayer(bool IsSinglePalyerAchivedGoal_WithAIPlay, bool IsPlayer1Winner,
                                   int pr_P1_TotalGainGaols, int pr_P2_TotalGainGaols);
  void SetVsComputerInputNameActive();
  void SurrenderGame();

  // --- Rewarded videos, the top-up dialog's pages, interstitials ---
  void WatchedVedioChips();
  void WatchedVedioPowerDice();
  void EarnedDbPop(bool IsChipsEarnd, int valueEarned);
  void CloseEarnedDbPopDbShowCoinsEffect();
  void DelayToPlayFx();
  void ShopChips_DialogeSelection();
  void ShopPowerChips_DialogeSelection();
  void ShowAd();
  void zPassEvent(const std::string& eventText);

 private:
  void describeMenuFields(engine::Members& members);
  void describeMatchFields(engine::Members& members);
  void describeDialogFields(engine::Members& members);
  void describeSoundFields(engine::Members& members);
  void describeMatchOperations(engine::Members& members);
  void describeMenuOperations(engine::Members& members);
  void describeAdsOperations(engine::Members& members);

  void selectMode(AppController::GamePlayMode mode, const char* sceneName);
  void reverseMenuCanvas();
  void showWalletCounters();
  void placeChipCountersAlone();

  void playClip(const engine::SoundClip& clip);
  void settleTwoPlayerWallet(bool IsPlayer1Winner);
  void showTwoPlayerColumns(int pr_P1_TotalGainGaols, int pr_P2_TotalGainGaols);
};
