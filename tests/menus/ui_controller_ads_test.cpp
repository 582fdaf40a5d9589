/*
 * Drives the top-up dialog, its earned pop-up and the requests for interstitials through the
 * AdsScenes fixture. Tests enter a scene, press buttons by name or call the controller, then
 * compare its public fields with what should be on screen. Ad requests are observed as logged
 * lines: newLines hands over what was logged since its last call, so tests also call it to discard
 * earlier lines before the action they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ads/ads_call_manager.h"
#include "ads/ads_scene_fixture.h"
#include "engine/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "menus/player_pre_manager.h"
#include "menus/wallet_counter_parts.h"
#include "presentation/pass_event_app_metrica.h"

namespace {

using ads::test_support::AdsScenes;
using Lines = std::vector<std::string>;

// The burst is not part of the label; it is looked up from the scene object that carries the
// counter.
bool effectPlaying(const engine::TextLabel* counter) {
  return wallet_counter_parts::payoutEffect(counter->object()).isPlaying();
}

// Found whether active or not, as scripts find buttons by name.
bool named(const engine::Runtime& runtime, std::string_view name) {
  bool found = false;
  // The visit goes on after a match, so the earlier result is kept by the "or" instead of being
  // overwritten by later objects.
  runtime.forEachObject([&](engine::SceneObject& o) { found = found || o.name() == name; });
  return found;
}

// Compares whole lines, so the trailing space in "ShowInterstitial " matters and a line with
// anything after it is not counted.
long countOf(const Lines& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// --- The earned pop-up --------------------------------------------------------------------

struct Earned {
  // True for chips, false for power dice; it is passed on to the pop-up and also decides which
  // counter must play its burst.
  bool chips;
  int value;
  // The text with its markup, matched exactly, including the two spaces before "Power Dice".
  const char* text;
  // GoogleTest finds this by argument-dependent lookup and prints a case as, for example, "20
  // chips" instead of raw bytes.
  friend void PrintTo(const Earned& e, std::ostream* out) {
    *out << e.value << (e.chips ? " chips" : " power dice");
  }
};

const Earned kEarned[] = {
    {true, 20, "You have earned <color=cyan>20</color> chips"},
    {false, 3, "You have earned <color=cyan>3</color>  Power Dice"},
};

class EarnedPopUpTest : public AdsScenes, public testing::WithParamInterface<Earned> {};

// Closing the pop-up closes the top-up dialog, shows the balance at once and, 0.3 s later,
// plays the burst on the counter of what was earned.
TEST_P(EarnedPopUpTest, ThePopUpSaysWhatWasEarnedAndItsCloseShowsTheCounterThatGrew) {
  const Earned& earned = GetParam();
  enter("SinglePlayerBet");
  ui().DialogeOpenFun(ui().StoreDb);
  ui().EarnedDbPop(earned.chips, earned.value);
  EXPECT_TRUE(wallet_counter_parts::earnedPanel(*ui().EarbedDbPopUp).activeSelf());
  EXPECT_EQ(ui().EarbedDbPopUpText->text, earned.text);
  // The game's own markup still colours the amount.
  std::vector<engine::TextRun> runs = ui().EarbedDbPopUpText->runs();
  // The markup splits the text into the part before the amount, the amount and the part after it.
  // This must be an ASSERT because the next lines index the runs.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, std::to_string(earned.value));
  EXPECT_EQ(runs[1].color, (engine::Color{0.0f, 1.0f, 1.0f, 1.0f}));

  // Stored after the pop-up opened and unrelated to the earned amount, so the counters can show
  // 777 and 44 only if closing reads the wallet again.
  PlayerPreManager::SetChipsValue_SignleMode(777);
  PlayerPreManager::SetPowerChipsUSeValue_SPMode(44);
  ui().CloseEarnedDbPopDbShowCoinsEffect();
  EXPECT_FALSE(ui().StoreDb->activeSelf());
  EXPECT_EQ(ui().Player1Total_CoinsChipsCount_Text->text, "777");
  EXPECT_EQ(ui().Player1Total_PowerUpChipsCount_Text->text, "44");
  // The two steps bracket the 0.3 s delay: at 0.25 s neither burst may play, and at 0.35 s exactly
  // one must.
  advance(0.25);
  EXPECT_FALSE(effectPlaying(ui().Player1Total_CoinsChipsCount_Text));
  EXPECT_FALSE(effectPlaying(ui().Player1Total_PowerUpChipsCount_Text));
  advance(0.1);
  EXPECT_EQ(effectPlaying(ui().Player1Total_CoinsChipsCount_Text), earned.chips);
  EXPECT_EQ(effectPlaying(ui().Player1Total_PowerUpChipsCount_Text), !earned.chips);
}

INSTANTIATE_TEST_SUITE_P(AdsScenes, EarnedPopUpTest, testing::ValuesIn(kEarned),
                         [](const auto& tested) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "PowerDice" has no space.
                           return std::string(tested.param.chips ? "Chips" : "PowerDice");
                         });

// The pop-up's own close button also hides its panel, so the dialog opens on its pages again.
TEST_F(AdsScenes, TheDialogOpensAgainWithoutTheLastPopUp) {
  enter("SinglePlayerBet");
  press("DialogeOpenFun:INAppDialoge");
  ui().EarnedDbPop(true, 20);
  press("CloseEarnedDbPopDbShowCoinsEffect");
  press("DialogeOpenFun:INAppDialoge");
  EXPECT_TRUE(ui().StoreDb->activeInHierarchy());
  // Asks for the panel's own flag, since a panel left on under a closed parent would also count as
  // inactive in the hierarchy and then reappear with the dialog.
  EXPECT_FALSE(wallet_counter_parts::earnedPanel(*ui().EarbedDbPopUp).activeSelf());
  EXPECT_TRUE(ui().ShopDb_ChipsDialoge->activeInHierarchy());
}

// --- The page tabs ------------------------------------------------------------------------

TEST_F(AdsScenes, TheTabsShowOnePageAtATimeWithItsTabLit) {
  enter("MultiPlayerBet");
  UI_Controller& c = ui();
  press("DialogeOpenFun:INAppDialoge");
  EXPECT_TRUE(c.ShopDb_ChipsDialoge->activeInHierarchy());
  // The page on show is checked through the hierarchy, because its parents must be active too. The
  // other is checked by its own flag, which proves that the page itself was turned off.
  EXPECT_FALSE(c.ShopDB_PowerChipsDialoge->activeSelf());
  EXPECT_EQ(c.ShopDb_chipsBtnimage->picture, c.ChipsSelectBtn_ShopDB);
  EXPECT_EQ(c.ShopDb_PowerChipsBtnimage->picture, c.PowerChipsUnSelectBtn_ShopDB);

  press("ShopPowerChips_DialogeSelection");
  EXPECT_FALSE(c.ShopDb_ChipsDialoge->activeSelf());
  EXPECT_TRUE(c.ShopDB_PowerChipsDialoge->activeInHierarchy());
  EXPECT_EQ(c.ShopDb_chipsBtnimage->picture, c.ChipsUnSelectBtn_ShopDB);
  EXPECT_EQ(c.ShopDb_PowerChipsBtnimage->picture, c.PowerChipsSelectBtn_ShopDB);

  // Going back to the first page checks that each tab undoes what the other did, pictures
  // included.
  press("ShopChips_DialogeSelection");
  EXPECT_TRUE(c.ShopDb_ChipsDialoge->activeInHierarchy());
  EXPECT_FALSE(c.ShopDB_PowerChipsDialoge->activeSelf());
  EXPECT_EQ(c.ShopDb_chipsBtnimage->picture, c.ChipsSelectBtn_ShopDB);
  EXPECT_EQ(c.ShopDb_PowerChipsBtnimage->picture, c.PowerChipsUnSelectBtn_ShopDB);
}

// --- Interstitials ------------------------------------------------------------------------

TEST_F(AdsScenes, ShowAdThreeTimesInARunAsksForTwoInterstitials) {
  startAt("SinglePlayerBet");
  newLines();
  ui().ShowAd();
  EXPECT_EQ(newLines(), Lines{});
  ui().ShowAd();
  ui().ShowAd();
  Lines lines = newLines();
  // The first call logs nothing and the next two log one request each, so three calls give two of
  // each line.
  EXPECT_EQ(countOf(lines, "ADS CALL MarketAdsShow"), 2);
  EXPECT_EQ(countOf(lines, "ShowInterstitial "), 2);
}

TEST_F(AdsScenes, EveryMatchScreenAfterTheFirstOfARunAsksAsItComesUp) {
  startAt("GAMEPLAY");
  EXPECT_TRUE(UI_Controller::isSecondTimeGameRunning);
  // This also takes the first screen's lines out of the log, so the count after the second match
  // screen covers only what came later.
  EXPECT_EQ(countOf(newLines(), "ShowInterstitial "), 0);
  enter("MainMenu");
  enter("GAMEPLAY");
  EXPECT_EQ(countOf(newLines(), "ShowInterstitial "), 1);
}

// The game-over dialogs ask at every showing, whatever the gate of the match screen says.
TEST_F(AdsScenes, EveryShowingOfAGameOverDialogAsksForAnInterstitial) {
  startAt("GAMEPLAY");
  // With the match screen's gate closed, the requests below can come only from the dialogs being
  // shown.
  UI_Controller::isSecondTimeGameRunning = false;
  newLines();
  for (engine::SceneObject* dialog : {ui().GameOverDialoge_SP, ui().GameOverDialoge_MP}) {
    ASSERT_NE(dialog->get<PassEventAppMetrica>(), nullptr);
    EXPECT_TRUE(dialog->get<PassEventAppMetrica>()->IsGameOver);
    for (int showing = 0; showing < 2; ++showing) {
      dialog->setActive(true);
      // The exact comparison on the second showing also proves that hiding the dialog logged
      // nothing in between.
      EXPECT_EQ(newLines(), (Lines{"ADS CALL MarketAdsShow", "ShowInterstitial "}));
      dialog->setActive(false);
    }
  }
  // With the flag cleared, showing the same dialog asks for nothing, so it is the flag that makes
  // a showing count as a game over.
  ui().GameOverDialoge_SP->get<PassEventAppMetrica>()->IsGameOver = false;
  ui().GameOverDialoge_SP->setActive(true);
  EXPECT_EQ(newLines(), Lines{});
}

// --- Names the scripts find things by -----------------------------------------------------

struct TopUpBinding {
  const char* field;
  const char* objectName;
};

const TopUpBinding kTopUpBindings[] = {
    {"adsCallManager", "adService"},
    {"StoreDb", "INAppDialoge"},
    {"EarbedDbPopUp", "EarbedDbPopUp"},
    {"EarbedDbPopUpText", "EarbedDbPopUpText"},
    {"ShopDb_ChipsDialoge", "ShopDb_ChipsDialoge"},
    {"ShopDB_PowerChipsDialoge", "ShopDB_PowerChipsDialoge"},
    {"ShopDb_chipsBtnimage", "ShopChips_DialogeSelection"},
    {"ShopDb_PowerChipsBtnimage", "ShopPowerChips_DialogeSelection"},
    {"VedioNotAvaibletext", "VedioNotAvaibletext"},
    {"VedioNotAvaibletext2", "VedioNotAvaibletext2"},
};

TEST_F(AdsScenes, TheTopUpDialogsPartsCarryTheNamesScriptsFindThemBy) {
  // Both bet scenes are checked, since each must bind the controller's fields to its own objects.
  for (const char* scene : {"SinglePlayerBet", "MultiPlayerBet"}) {
    startAt(scene);
    for (const TopUpBinding& binding : kTopUpBindings) {
      const engine::Field* field = ui().members().findField(binding.field);
      ASSERT_NE(field, nullptr) << binding.field;
      // A field can exist and still point to nothing, so this is asserted before the object's name
      // is read.
      ASSERT_NE(field->object(), nullptr) << scene << " " << binding.field;
      EXPECT_EQ(field->object()->name(), binding.objectName) << scene << " " << binding.field;
    }
    // These are looked up by name alone, and named also finds them while the dialog that holds
    // them is closed.
    for (const char* button :
         {"WatchedVedioChips", "WatchedVedioPowerDice", "CloseEarnedDbPopDbShowCoinsEffect"}) {
      EXPECT_TRUE(named(runtime, button)) << scene << " " << button;
    }
  }
}

}  // namespace
