/*
 * Plays out the end of a match and the events of a running one on the HUD, and checks both what
 * the labels show and what the settings store keeps. A test first sets the AppController fields
 * and stored balances it needs, then loads the scene, then calls the controller or presses a
 * button found by name. soundsPlayed() hands over what was played since its last call, so a call
 * whose result is dropped clears earlier sounds before the step to be judged. The settlement tests
 * run from tables, whose expected balances include the starting amounts used where nothing is
 * stored.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "menus/hud_parts.h"
#include "menus/hud_scene.h"
#include "menus/player_pre_manager.h"

namespace {

using Mode = AppController::GamePlayMode;
using Turn = AppController::PlayerTurn;

// The keys are spelled exactly as they are stored, odd spellings included: a corrected letter
// would seed or read another entry. With nothing stored, single-player mode starts from 500 chips
// and 10 power chips, so a first win gives 500 + 20 = 520 and 10 + 1 = 11.
constexpr const char* kSingleChips = "ChipsValueSignleMode_Key";
constexpr const char* kSinglePowerChips = "PowerChipsValueSignlePlayerMode_Key";
// The two-player purses are kept apart from the single-player one. With nothing stored they start
// from 1000 chips and 3 power chips, so a lost bet of 100 leaves 900.
constexpr const char* kP1MultiChips = "ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER";
constexpr const char* kP2MultiChips = "ChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER";
constexpr const char* kP1MultiPower = "PowerChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER";
constexpr const char* kP2MultiPower = "PowerChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER";
// The computer's own purse fills player 2's columns in computer mode. A settlement leaves it as it
// was, because the human plays from the single-player purse there.
constexpr const char* kComputerChips = "ChipsValueKey_MultiPlayer_KeyPlayer2VsCOMPUTER";
constexpr const char* kComputerPower = "PowerChipsValueKey_MultiPlayer_KeyPlayer2VsCOMPUTER";

// A null image and an image without a picture both give "none", so a wrong binding fails a
// comparison by name instead of dereferencing null.
std::string pictureName(const engine::Image* image) {
  return image != nullptr && image->picture ? image->picture->name : "none";
}

using Stored = std::vector<std::pair<const char*, int>>;

void store(engine::Runtime& runtime, const Stored& values) {
  for (const auto& [key, value] : values) runtime.settings().setInt(key, value);
}

// --- Single-player settlement -------------------------------------------------------------

struct SinglePlayerEnd {
  const char* what;
  bool won;
  int grandTotal;
  Stored before;
  const char* chips;
  const char* powerChips;
  // The amount that was really added, not always the prize: at 2147483640 chips a prize of 20 has
  // room for 7 only, so the label says +7. Losses use the sign "−" here, while a negative balance
  // such as -2 has the plain hyphen of std::to_string.
  const char* chipsChange;
  const char* powerChipsChange;  // none where the power chips stay
  const char* trophy;
  const char* banner;
  const char* sound;
};

// Stake 5, goal 3000, prize 20 chips and 1 power chip.
const SinglePlayerEnd kSinglePlayerEnds[] = {
    {"goal reached on a first run",
     true,
     3000,
     {},
     "520",
     "11",
     "+20 CHIPS",
     "+1 POWER CHIP",
     "WinnerTrophy",
     "YouWinnerBanner",
     "GameOver"},
    {"goal missed",
     false,
     2990,
     {{kSingleChips, 500}},
     "495",
     "10",
     "−5 CHIPS",
     "",
     "LossTrophy",
     "YouLossBanner",
     "GameFailed"},
    {"goal missed with less than the stake",
     false,
     120,
     {{kSingleChips, 3}, {kSinglePowerChips, 0}},
     "-2",
     "0",
     "−5 CHIPS",
     "",
     "LossTrophy",
     "YouLossBanner",
     "GameFailed"},
    {"goal reached at the limit: only what was paid shows",
     true,
     3000,
     {{kSingleChips, 2147483640}, {kSinglePowerChips, 2147483647}},
     "2147483647",
     "2147483647",
     "+7 CHIPS",
     "",
     "WinnerTrophy",
     "YouWinnerBanner",
     "GameOver"},
};

// A win adds the prize and takes no stake. A loss takes the whole stake even when the purse holds
// less, as in 3 - 5 = -2. Power chips move on a win only.
TEST(SinglePlayerGameOver, SettlesTheWalletAndShowsTheResult) {
  for (const SinglePlayerEnd& end : kSinglePlayerEnds) {
    SCOPED_TRACE(end.what);
    HudScene scene;
    AppController::gamePlayMode = Mode::SINGLE_PLAYER;
    AppController::CurrrtBetValue = 5;
    AppController::CurrentGoalValue = 3000;
    AppController::CurrentPrizeValue = 20;
    AppController::CurrentPrizePowerValue2 = 1;
    store(scene.runtime, end.before);
    UI_Controller& ui = scene.load();
    // Drops any sound of the loading, so that the check below sees the settlement alone.
    scene.soundsPlayed();

    ui.GameOverDialoge_SinglePlayer(end.won, end.grandTotal);

    EXPECT_TRUE(ui.GameOverDialoge_SP->activeSelf());
    EXPECT_FALSE(ui.GameOverDialoge_MP->activeSelf());
    EXPECT_EQ(ui.TotalChipstext->text, end.chips);
    EXPECT_EQ(ui.TotalPowerChipsText->text, end.powerChips);
    // The change label is reached from the object of the balance label. An empty text means that
    // the balance did not move, as with power chips already at 2147483647.
    EXPECT_EQ(hud_parts::balanceChange(ui.TotalChipstext->object()).text, end.chipsChange);
    EXPECT_EQ(hud_parts::balanceChange(ui.TotalPowerChipsText->object()).text,
              end.powerChipsChange);
    EXPECT_EQ(std::to_string(PlayerPreManager::GetChipsValue_SignleMode()), end.chips);
    EXPECT_EQ(std::to_string(PlayerPreManager::GetPowerChipsUSeValue_SPMode()), end.powerChips);
    EXPECT_EQ(pictureName(ui.TrophyImage), end.trophy);
    EXPECT_EQ(pictureName(ui.WinTrophyImages), end.banner);
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string>{end.sound});
    EXPECT_EQ(ui.TotalMatch_GainScore->text, std::to_string(end.grandTotal));
    EXPECT_EQ(ui.currentTotalGaolsText->text, "/3000");
    EXPECT_EQ(ui.PlayerNametext->text, "PLAYER 1");
    EXPECT_FALSE(scene.runtime.settings().hasKey(kP1MultiChips));
  }
}

// A typed name replaces the fallback PLAYER 1. The goal is not set in this test, so "/0" holds
// only while CurrentGoalValue is 0 at this point.
TEST(SinglePlayerGameOver, ShowsTheTypedName) {
  HudScene scene;
  AppController::gamePlayMode = Mode::SINGLE_PLAYER;
  AppController::P1InputNameSt = "ANNA";
  UI_Controller& ui = scene.load();
  ui.GameOverDialoge_SinglePlayer(true, 100);
  EXPECT_EQ(ui.PlayerNametext->text, "ANNA");
  EXPECT_EQ(ui.currentTotalGaolsText->text, "/0");
}

// --- Two-player settlement ----------------------------------------------------------------

struct TwoPlayerEnd {
  const char* what;
  Mode mode;
  // In two-player mode the payout follows player1Won, whatever this flag says: with this one true
  // and player1Won false, player 2 still gains 200 from a bet of 100.
  bool goalReached;
  bool player1Won;
  // Between two players the winner gains twice the bet and the loser pays it once: from 1000 each,
  // a bet of 500 ends at 2000 and 500.
  int bet;
  Stored before;
  const char* banner;
  std::array<const char*, 4> columns;  // player 1's chips, power chips; player 2's the same
  std::array<const char*, 4> changes;  // under each of them
  Stored after;
  // Keys that must not exist afterwards, so a case can list only keys it did not seed.
  std::vector<const char*> untouched;
};

// The computer mode pays 4 x bet as its prize and 2 power chips, as the bet screen and the last
// single-player start left the app state.
const TwoPlayerEnd kTwoPlayerEnds[] = {
    {"two players, player 1 wins",
     Mode::MULTI_PLAYER,
     true,
     true,
     500,
     {{kP1MultiPower, 5}, {kP2MultiPower, 4}},
     "PlayerOneWonBanner",
     {"2000", "5", "500", "4"},
     {"+1000 CHIPS", "", "−500 CHIPS", ""},
     {{kP1MultiChips, 2000}, {kP2MultiChips, 500}},
     {kSingleChips, kSinglePowerChips}},
    {"two players, a tie below the goal pays player 2",
     Mode::MULTI_PLAYER,
     false,
     false,
     500,
     {},
     "PlayerTwoWonBanner",
     {"500", "3", "2000", "3"},
     {"−500 CHIPS", "", "+1000 CHIPS", ""},
     {{kP1MultiChips, 500}, {kP2MultiChips, 2000}},
     {kSingleChips}},
    {"two players, the goal flag alone pays nobody",
     Mode::MULTI_PLAYER,
     true,
     false,
     100,
     {},
     "PlayerTwoWonBanner",
     {"900", "3", "1200", "3"},
     {"−100 CHIPS", "", "+200 CHIPS", ""},
     {{kP1MultiChips, 900}, {kP2MultiChips, 1200}},
     {kSingleChips}},
    {"two players, a loss larger than the balance",
     Mode::MULTI_PLAYER,
     false,
     true,
     500,
     {{kP2MultiChips, 200}},
     "PlayerOneWonBanner",
     {"2000", "3", "-300", "3"},
     {"+1000 CHIPS", "", "−500 CHIPS", ""},
     {{kP1MultiChips, 2000}, {kP2MultiChips, -300}},
     {}},
    {"computer mode, the human wins",
     Mode::VsCOMPUTER,
     true,
     true,
     100,
     {{kComputerChips, 1000}, {kComputerPower, 5}},
     "YouWinnerBanner",
     {"900", "12", "1000", "5"},
     {"+400 CHIPS", "+2 POWER CHIPS", "", ""},
     {{kSingleChips, 900}, {kSinglePowerChips, 12}, {kComputerChips, 1000}},
     {kP1MultiChips}},
    {"computer mode, the human loses",
     Mode::VsCOMPUTER,
     false,
     false,
     100,
     {{kComputerChips, 1000}, {kComputerPower, 5}},
     "YouLossBanner",
     {"400", "10", "1000", "5"},
     {"−100 CHIPS", "", "", ""},
     {{kSingleChips, 400}, {kComputerChips, 1000}},
     {kSinglePowerChips, kP1MultiChips}},
};

// Computer mode settles the human's single-player purse alone: a win adds the prize, 500 + 400 =
// 900, and a loss takes the bet, 500 - 100 = 400.
TEST(TwoPlayerGameOver, SettlesTheWalletAndShowsBothColumns) {
  for (const TwoPlayerEnd& end : kTwoPlayerEnds) {
    SCOPED_TRACE(end.what);
    HudScene scene;
    AppController::gamePlayMode = end.mode;
    AppController::CurrrtBetValue = end.bet;
    // Left at 0 for two players, where the winner's gain must come from the bet instead.
    AppController::CurrentPrizeValue = end.mode == Mode::VsCOMPUTER ? 4 * end.bet : 0;
    AppController::CurrentPrizePowerValue2 = 2;
    AppController::CurrentGoalValue = 3000;
    store(scene.runtime, end.before);
    UI_Controller& ui = scene.load();
    scene.soundsPlayed();

    // The totals are the same in every case, with player 1 ahead, so a payout to player 2 shows
    // that the winner is taken from the flag and not worked out from the scores.
    ui.GameOverDialoge_Multiplayer(end.goalReached, end.player1Won, 2500, 2400);

    EXPECT_TRUE(ui.GameOverDialoge_MP->activeSelf());
    EXPECT_FALSE(ui.GameOverDialoge_SP->activeSelf());
    EXPECT_EQ(pictureName(ui.WinTropyImagesMM), end.banner);
    EXPECT_EQ(ui.P1_TotalChipsTextMM->text, end.columns[0]);
    EXPECT_EQ(ui.P1_TotalPowerChipsTextMM->text, end.columns[1]);
    EXPECT_EQ(ui.P2_TotalChipsTextMM->text, end.columns[2]);
    EXPECT_EQ(ui.P2_TotalPowerChipsTextMM->text, end.columns[3]);
    // Same order as the columns and changes of the table, since the loop pairs them by index.
    const std::array<engine::TextLabel*, 4> balances = {
        ui.P1_TotalChipsTextMM, ui.P1_TotalPowerChipsTextMM, ui.P2_TotalChipsTextMM,
        ui.P2_TotalPowerChipsTextMM};
    for (std::size_t i = 0; i < balances.size(); ++i) {
      EXPECT_EQ(hud_parts::balanceChange(balances[i]->object()).text, end.changes[i]) << i;
    }
    EXPECT_EQ(ui.P1_CurrentGainTotalGoalsTextMM->text, "2500");
    EXPECT_EQ(ui.P2_CurrentGainTotalGoalsTextMM->text, "2400");
    EXPECT_EQ(ui.CurrentGoalTextMM->text, "3000");
    for (const auto& [key, value] : end.after) {
      // The fallback -99999 matches no expected value, so a missing key fails here instead of
      // passing as a default.
      EXPECT_EQ(scene.runtime.settings().getInt(key, -99999), value) << key;
    }
    // hasKey tells an untouched balance from one written back with the same value.
    for (const char* key : end.untouched) EXPECT_FALSE(scene.runtime.settings().hasKey(key)) << key;
    // Single-player mode plays GameFailed on a loss, but a match lost to the computer still ends
    // with GameOver.
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string>{"GameOver"}) << "whoever won";
  }
}

TEST(TwoPlayerGameOver, ShowsTheAvatarsOfTheMatch) {
  HudScene scene;
  AppController::gamePlayMode = Mode::MULTI_PLAYER;
  scene.runtime.settings().setInt("selecteAvatarPlayer1MPMode_Key", 2);
  scene.runtime.settings().setInt("selecteAvatarPlayer2MPMode_Key", 3);
  UI_Controller& ui = scene.load();
  ui.GameOverDialoge_Multiplayer(false, true, 0, 0);
  EXPECT_EQ(pictureName(ui.P1_AvatarImageMM), "PlayerOneAvatar2");
  EXPECT_EQ(pictureName(ui.P2_AvatarImageMM), "PlayerTwoAvatar3");
}

// In the computer mode each plate's picture goes while its object stays, and its child shows.
TEST(TwoPlayerGameOver, NamePlatesFollowTheMode) {
  for (Mode mode : {Mode::MULTI_PLAYER, Mode::VsCOMPUTER}) {
    SCOPED_TRACE(AppController::modeName(mode));
    HudScene scene;
    AppController::gamePlayMode = mode;
    UI_Controller& ui = scene.load();
    ui.GameOverDialoge_Multiplayer(false, false, 0, 0);
    bool computer = mode == Mode::VsCOMPUTER;
    for (engine::Image* plate : {ui.P1_NameImageMM, ui.P2_NameImageMM}) {
      EXPECT_EQ(plate->enabled(), !computer);
      // Had the whole object been switched off, the child with the computer's plate would vanish
      // with it.
      EXPECT_TRUE(plate->object().activeInHierarchy());
      EXPECT_EQ(hud_parts::computerPlate(plate->object()).activeSelf(), computer);
    }
  }
}

// --- Turn glow and alerts -----------------------------------------------------------------

TEST(MatchHud, TheGlowMarksThePlayerToMove) {
  HudScene scene;
  AppController::gamePlayMode = Mode::MULTI_PLAYER;
  UI_Controller& ui = scene.load();
  engine::SceneObject* glow1 = &hud_parts::turnGlow(*ui.P1AvatarCircle);
  engine::SceneObject* glow2 = &hud_parts::turnGlow(*ui.P2AvatarCircle);
  EXPECT_FALSE(glow1->activeSelf());
  EXPECT_FALSE(glow2->activeSelf());
  ui.SetCurrentPlayerTurnFaceGlowValue(Turn::PLAYER_2);
  EXPECT_FALSE(glow1->activeSelf());
  EXPECT_TRUE(glow2->activeSelf());
  ui.SetCurrentPlayerTurnFaceGlowValue(Turn::PLAYER_1);
  EXPECT_TRUE(glow1->activeSelf());
  EXPECT_FALSE(glow2->activeSelf());
}

// The checks lie just beside the limit, at 0.98 s and at 0.98 + 0.04 = 1.02 s, so the test does
// not hang on what happens at exactly one second.
TEST(MatchHud, AnAlertShowsForOneSecond) {
  HudScene scene;
  UI_Controller& ui = scene.load();
  engine::SceneObject& alert = *ui.PopUpAlertMessgTextObj;
  ASSERT_FALSE(alert.activeSelf());
  ui.ShowTextPopAlertMessage("SELECT DICE ");
  EXPECT_TRUE(alert.activeSelf());
  EXPECT_EQ(hud_parts::alertText(alert).text, "SELECT DICE ");
  scene.advance(0.98);
  EXPECT_TRUE(alert.activeSelf());
  scene.advance(0.04);
  EXPECT_FALSE(alert.activeSelf());
}

// The first message's hide is never cancelled, so it also ends the second.
TEST(MatchHud, ASecondAlertWithinTheSecondEndsWithTheFirst) {
  HudScene scene;
  UI_Controller& ui = scene.load();
  engine::SceneObject& alert = *ui.PopUpAlertMessgTextObj;
  ui.ShowTextPopAlertMessage("SELECT DICE ");
  scene.advance(0.5);
  ui.ShowTextPopAlertMessage("WRONG DICE SELECT");
  EXPECT_EQ(hud_parts::alertText(alert).text, "WRONG DICE SELECT");
  // This is 0.5 + 0.46 = 0.96 s after the first message, still inside its second; the next step
  // reaches 1.02 s.
  scene.advance(0.46);
  EXPECT_TRUE(alert.activeSelf());
  scene.advance(0.06);
  EXPECT_FALSE(alert.activeSelf()) << "half a second after the second message";
}

// --- Sounds -------------------------------------------------------------------------------

TEST(MatchHud, EverySoundOperationPlaysItsOwnClipOnce) {
  const std::vector<std::pair<const char*, const char*>> operations{
      {"ButtonClickFun", "ButtonClick"},         {"CupTapSoundClickFun", "CupTap"},
      {"DiceRollSoundclipClickFun", "DiceRoll"}, {"DiceShootSoundPlayFun", "DiceShoot"},
      {"DiceclickclipClickFun", "DiceClick"},    {"FArkleSoundclipClickFun", "Farkle"},
      {"FreeRollSoundclipClickFun", "FreeRoll"}, {"GameFaildSoundclipClickFun", "GameFailed"},
      {"GameOverSoundclipClickFun", "GameOver"}, {"PowerUseSoundclipClickFun", "PowerUse"},
      {"RoundUpSoundclipFun", "RoundUp"},
  };
  HudScene scene;
  UI_Controller& ui = scene.load();
  scene.soundsPlayed();
  std::set<std::string> distinct;
  for (const auto& [operation, clip] : operations) {
    SCOPED_TRACE(operation);
    ASSERT_TRUE(ui.callOperation(operation));
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string>{clip});
    distinct.insert(clip);
  }
  // The set drops duplicates, so equal sizes mean that no two operations of the table share a
  // clip.
  EXPECT_EQ(distinct.size(), operations.size());
  const auto& played = dynamic_cast<engine::HeadlessAudio&>(scene.runtime.audio()).played();
  for (const auto& sound : played) EXPECT_FALSE(sound.loop) << sound.clip;
}

// --- Surrender and leaving ----------------------------------------------------------------

// Surrender asks first; its YES charges and leaves.
TEST(Surrender, ChargesTheSinglePlayerPurseInEveryModeAndLeaves) {
  for (Mode mode : {Mode::SINGLE_PLAYER, Mode::MULTI_PLAYER, Mode::VsCOMPUTER}) {
    SCOPED_TRACE(AppController::modeName(mode));
    HudScene scene;
    AppController::gamePlayMode = mode;
    AppController::CurrrtBetValue = 3000;
    scene.load();
    scene.runtime.find("AskToSurrender:1")->get<engine::Button>()->press();
    EXPECT_FALSE(scene.runtime.settings().hasKey(kSingleChips));
    scene.soundsPlayed();
    // This button can be found only while the question is open, so the press on AskToSurrender:1
    // has to come first; before it, find returns null.
    scene.runtime.find("SurrenderGame")->get<engine::Button>()->press();
    EXPECT_EQ(scene.runtime.settings().getInt(kSingleChips), -2500);
    EXPECT_FALSE(scene.runtime.settings().hasKey(kP1MultiChips));
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string>{"ButtonClick"});
    scene.runtime.frame();
    // This runtime knows no main menu: the request shows in the log and the scene stays.
    EXPECT_EQ(scene.runtime.log().lines().back(), "there is no scene named MainMenu");
    EXPECT_EQ(scene.runtime.sceneName(), "GAMEPLAY");
  }
}

// The lost match already took the bet, 500 - 50 = 450. A second charge by the surrender would
// leave 400.
TEST(Surrender, ChargesNothingOnceTheMatchIsSettled) {
  HudScene scene;
  AppController::gamePlayMode = Mode::SINGLE_PLAYER;
  AppController::CurrrtBetValue = 50;
  UI_Controller& ui = scene.load();
  ui.GameOverDialoge_SinglePlayer(false, 0);
  ui.SurrenderGame();
  EXPECT_EQ(PlayerPreManager::GetChipsValue_SignleMode(), 450);
}

// Both dialogs hold a button of this name, and find passes over the one inside a closed dialog, so
// each round reaches the button of the dialog it has just opened.
TEST(MatchHud, TheDialogsLeadBackToTheMainMenu) {
  for (bool singlePlayer : {true, false}) {
    HudScene scene;
    UI_Controller& ui = scene.load();
    if (singlePlayer) {
      ui.GameOverDialoge_SinglePlayer(true, 0);
    } else {
      ui.GameOverDialoge_Multiplayer(false, true, 0, 0);
    }
    scene.soundsPlayed();
    engine::SceneObject* back = scene.runtime.find("LoadScene:MainMenu");
    ASSERT_NE(back, nullptr);
    back->get<engine::Button>()->press();
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string>{"ButtonClick"});
    scene.runtime.frame();
    EXPECT_EQ(scene.runtime.log().lines().back(), "there is no scene named MainMenu");
  }
}

}  // namespace
