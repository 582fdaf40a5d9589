/*
 * Loads the match HUD under different modes, typed names and stored settings, and checks what it
 * shows before anything is played. The inputs have to be in place before load(), because the
 * controller reads them as the scene starts. The tests then compare labels, pictures, board areas,
 * volumes and named fields of the loaded controller with what the inputs call for.
 */
#include "menus/ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_rect.h"
#include "menus/hud_scene.h"

namespace {

using Mode = AppController::GamePlayMode;

// Gives "none" for a null image as well as for one without a picture, so a bad binding shows up as
// a wrong name.
std::string pictureName(const engine::Image* image) {
  return image != nullptr && image->picture ? image->picture->name : "none";
}

// What the match shows of its players when it starts.
struct MatchStart {
  const char* what;
  Mode mode;
  std::string typed1;
  std::string typed2;
  // Each mode reads keys of its own: in the two-player case the index 1 under the single-player
  // key must have no effect.
  std::vector<std::pair<const char*, int>> storedAvatars;
  const char* name1;
  // Empty in single-player mode even when a second name was typed, and "Vs Computer" in computer
  // mode whatever was typed.
  const char* name2;
  const char* avatar1;
  const char* avatar2;
  // True when player 2 has a board area; otherwise the rules board is shown instead.
  bool player2Sheet;
};

// Where nothing is stored, picture 0 is used. The last case stores 99 and -1, which lie outside
// the picture list at either end, and both fall back to picture 0 rather than to the nearest
// picture.
const MatchStart kMatchStarts[] = {
    {"single player, no name",
     Mode::SINGLE_PLAYER,
     "",
     "",
     {{"selecteAvatarSPMode_Key", 1}},
     "YOU",
     "",
     "PlayerOneAvatar1",
     "PlayerTwoAvatar0",
     false},
    {"single player, typed name",
     Mode::SINGLE_PLAYER,
     "ANNA",
     "BEN",
     {},
     "ANNA",
     "",
     "PlayerOneAvatar0",
     "PlayerTwoAvatar0",
     false},
    {"two players, no names",
     Mode::MULTI_PLAYER,
     "",
     "",
     {{"selecteAvatarPlayer1MPMode_Key", 2},
      {"selecteAvatarPlayer2MPMode_Key", 3},
      {"selecteAvatarSPMode_Key", 1}},
     "PLAYER 1",
     "PLAYER 2",
     "PlayerOneAvatar2",
     "PlayerTwoAvatar3",
     true},
    {"two players, typed names",
     Mode::MULTI_PLAYER,
     "ANNA",
     "BEN",
     {},
     "ANNA",
     "BEN",
     "PlayerOneAvatar0",
     "PlayerTwoAvatar0",
     true},
    {"computer, no name",
     Mode::VsCOMPUTER,
     "",
     "BEN",
     {{"selecteAvatarPlayer1VCMode_Key", 3}, {"selecteAvatarPlayer2VCMode_Key", 2}},
     "PLAYER 1",
     "Vs Computer",
     "PlayerOneAvatar3",
     "RobotAvatar2",
     true},
    {"an index the picture list does not hold",
     Mode::VsCOMPUTER,
     "ANNA",
     "",
     {{"selecteAvatarPlayer1VCMode_Key", 99}, {"selecteAvatarPlayer2VCMode_Key", -1}},
     "ANNA",
     "Vs Computer",
     "PlayerOneAvatar0",
     "RobotAvatar0",
     true},
};

TEST(MatchStart, ShowsTheNamesAvatarsAndSheetsOfTheMode) {
  for (const MatchStart& start : kMatchStarts) {
    SCOPED_TRACE(start.what);
    HudScene scene;
    AppController::gamePlayMode = start.mode;
    AppController::P1InputNameSt = start.typed1;
    AppController::P2InputNameSt = start.typed2;
    for (const auto& [key, index] : start.storedAvatars)
      scene.runtime.settings().setInt(key, index);

    UI_Controller& ui = scene.load();

    EXPECT_EQ(ui.p1NameText->text, start.name1);
    EXPECT_EQ(ui.p2NameText->text, start.name2);
    EXPECT_EQ(pictureName(ui.p1AvatarImage), start.avatar1);
    EXPECT_EQ(pictureName(ui.p2AvatarImage), start.avatar2);
    EXPECT_EQ(ui.p1AvatarImage->object().parent(), ui.P1AvatarCircle) << "child 0 of the frame";
    EXPECT_TRUE(ui.player1_BoardAreaObj->activeSelf());
    EXPECT_EQ(ui.Player2_BoardAreaObj->activeSelf(), start.player2Sheet);
    EXPECT_EQ(ui.GameRulesBoardAreaObj->activeSelf(), !start.player2Sheet);
  }
}

TEST(MatchStart, AvatarsTakeTheSizeOfTheirPictures) {
  HudScene scene;
  AppController::gamePlayMode = Mode::MULTI_PLAYER;
  // The callback changes the built controller before its start runs, so the avatars begin at 1 x 1
  // and a start that resized nothing would be noticed.
  UI_Controller& ui = scene.load([](UI_Controller& built) {
    built.p1AvatarImage->object().get<engine::LayoutRect>()->size = {1.0f, 1.0f};
    built.p2AvatarImage->object().get<engine::LayoutRect>()->size = {1.0f, 1.0f};
  });
  for (engine::Image* avatar : {ui.p1AvatarImage, ui.p2AvatarImage}) {
    EXPECT_EQ(avatar->object().get<engine::LayoutRect>()->size, avatar->naturalSize());
    // Without this, a picture of 1 x 1 would pass the check above with no resizing at all.
    EXPECT_GT(avatar->naturalSize().x, 1.0f);
  }
}

// The fallback -1 tells a missing volume from a stored one. A stored 0 is a choice too, so it must
// survive the start instead of being taken for a first run.
TEST(MatchStart, AFirstRunPlaysAtFullVolumeAndKeepsChosenVolumes) {
  {
    HudScene scene;
    scene.load();
    EXPECT_FLOAT_EQ(scene.runtime.settings().getFloat("MusicSlider", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(scene.runtime.settings().getFloat("SoundSlider", -1.0f), 1.0f);
  }
  HudScene scene;
  scene.runtime.settings().setFloat("MusicSlider", 0.25f);
  scene.runtime.settings().setFloat("SoundSlider", 0.0f);
  scene.load();
  EXPECT_FLOAT_EQ(scene.runtime.settings().getFloat("MusicSlider", -1.0f), 0.25f);
  EXPECT_FLOAT_EQ(scene.runtime.settings().getFloat("SoundSlider", -1.0f), 0.0f);
}

// Scripts and the match builder find these by name and by the controller's fields.
TEST(MatchStart, TheHudStartsQuietWithItsDialogsClosed) {
  HudScene scene;
  UI_Controller& ui = scene.load();
  EXPECT_TRUE(ui.isGamePlayScene);
  EXPECT_FALSE(ui.PopUpAlertMessgTextObj->activeSelf());
  EXPECT_FALSE(ui.GameOverDialoge_SP->activeSelf());
  EXPECT_FALSE(ui.GameOverDialoge_MP->activeSelf());
  EXPECT_NE(scene.runtime.find("AskToSurrender:1"), nullptr);
  EXPECT_EQ(scene.runtime.find("SurrenderGame"), nullptr) << "inside the closed question";
  EXPECT_EQ(scene.runtime.find("LoadScene:MainMenu"), nullptr) << "inside the closed dialogs";
  EXPECT_TRUE(scene.soundsPlayed().empty());
  for (const char* field : {"GameOverDialoge_SP", "GameOverDialoge_MP", "PopUpAlertMessgTextObj",
                            "P1AvatarCircle", "P2AvatarCircle", "aduiosSource", "TotalChipstext",
                            "P2_TotalChipsTextMM", "GameRulesBoardAreaObj"}) {
    // Looked up by text, so an odd spelling such as aduiosSource has to stay the same in the
    // field, in this list and in the object's name.
    const engine::Field* bound = ui.members().findField(field);
    ASSERT_NE(bound, nullptr) << field;
    ASSERT_NE(bound->object(), nullptr) << field;
    EXPECT_EQ(bound->object()->name(), field);
  }
}

}  // namespace
