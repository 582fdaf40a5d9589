/*
 * Checks the settings dialog from its opening values through slider moves to closing, together
 * with the store and the two audio players it controls. The fixture builds a menu scene, binds
 * each slider to its handler and runs one frame, in which the dialog takes up the stored volumes.
 * From then on a slider move travels through the handler to both the store and the player, with no
 * further frame. The last test looks at the static instance handle when several dialogs are alive
 * at once.
 */
#include "presentation/setting_dialoge.h"

#include <gtest/gtest.h>

#include "audio_objects.h"
#include "presentation/music.h"

namespace {

using audio_objects::addSlider;
using audio_objects::volumeOf;

// A menu with the two players and a settings dialog whose sliders are bound to its handlers.
class SettingDialogeTest : public ::testing::Test {
 protected:
  // Builds the scene afresh on each call and points dialog at the new component. After any other
  // scene is loaded that pointer is stale and must not be used.
  void load(bool withPlayers = true) {
    runtime.registerScene("MainMenu", [this, withPlayers](engine::Runtime& r) {
      if (withPlayers) {
        r.createObject("BgMusic").add<engine::SoundSource>();
        r.createObject("TapSound").add<engine::SoundSource>();
      }
      dialog = &addDialog(r);
    });
    runtime.loadSceneNow("MainMenu");
    runtime.frame();
  }

  // The component is added before its fields are set, so it cannot use the panel or the sliders
  // while being added; they have to be in place before the next frame.
  SettingDialoge& addDialog(engine::Runtime& r) {
    engine::SceneObject& object = r.createObject("SettingDB");
    auto& settings = object.add<SettingDialoge>();
    settings.SettingDB = &object;
    settings.MusicSlider =
        &addSlider(object, "MusicVolumSettingFun", settings, &SettingDialoge::MusicVolumSettingFun);
    settings.SoundSlider =
        &addSlider(object, "SoundVolumSettingFun", settings, &SettingDialoge::SoundVolumSettingFun);
    return settings;
  }

  // The fallback of -1 is no volume used here, so a check against 1 passes only if the key was
  // really written.
  float stored(const char* key) { return runtime.settings().getFloat(key, -1.0f); }

  engine::Runtime runtime;
  SettingDialoge* dialog = nullptr;
};

TEST_F(SettingDialogeTest, OnAFreshStoreItOpensAtFullVolume) {
  load();
  EXPECT_FLOAT_EQ(dialog->MusicSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(dialog->SoundSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(stored("MusicSlider"), 1.0f);
  EXPECT_FLOAT_EQ(stored("SoundSlider"), 1.0f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 1.0f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 1.0f);
  // The dialog is never handed the players; it finds them in the scene by these object names.
  EXPECT_EQ(dialog->BackgroundSoundSources.get(), runtime.find("BgMusic"));
  EXPECT_EQ(dialog->SoundObj.get(), runtime.find("TapSound"));
}

TEST_F(SettingDialogeTest, ItOpensAtTheStoredVolumesAndAppliesThem) {
  runtime.settings().setFloat("MusicSlider", 0.4f);
  // Zero is a real choice and must be told apart from a missing key, which would open at 1.
  runtime.settings().setFloat("SoundSlider", 0.0f);
  load();
  EXPECT_FLOAT_EQ(dialog->MusicSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(dialog->SoundSlider->value(), 0.0f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.4f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 0.0f) << "a stored silence is kept";
}

TEST_F(SettingDialogeTest, EachSliderAppliesAndStoresItsOwnVolume) {
  load();
  // setValue notifies the bound handler at once, so store and player are checked without running a
  // frame.
  dialog->MusicSlider->setValue(0.3f);
  EXPECT_FLOAT_EQ(stored("MusicSlider"), 0.3f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.3f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 1.0f);

  dialog->SoundSlider->setValue(0.7f);
  EXPECT_FLOAT_EQ(stored("SoundSlider"), 0.7f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 0.7f);
  EXPECT_FLOAT_EQ(stored("MusicSlider"), 0.3f);
}

TEST_F(SettingDialogeTest, AMusicCopyCreatedLaterStartsAtTheSlidVolume) {
  load();
  dialog->MusicSlider->setValue(0.3f);
  // The menu and its players are gone after this load, so the store is the only way 0.3 can reach
  // the new copy, which reads it in the following frame.
  runtime.registerScene("GAMEPLAY", [](engine::Runtime& r) { audio_objects::addMusic(r, false); });
  runtime.loadSceneNow("GAMEPLAY");
  runtime.frame();
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.3f);
}

TEST_F(SettingDialogeTest, WithoutThePlayersTheSlidersAndTheStoreStillWork) {
  load(false);
  EXPECT_EQ(dialog->BackgroundSoundSources.get(), nullptr);
  EXPECT_FLOAT_EQ(dialog->MusicSlider->value(), 1.0f);
  // The handler has no player to set, but it must still write the store.
  dialog->SoundSlider->setValue(0.2f);
  EXPECT_FLOAT_EQ(stored("SoundSlider"), 0.2f);
}

TEST_F(SettingDialogeTest, BothCloseButtonsHideTheDialog) {
  for (const char* close : {"ClosedDb_AndSetColorValueIntolist", "ClosedDb_"}) {
    SCOPED_TRACE(close);
    // Reloaded for each name, since the previous pass left its dialog hidden.
    load();
    ASSERT_TRUE(dialog->callOperation(close));
    EXPECT_FALSE(dialog->SettingDB->activeSelf());
  }
}

// A second live dialog retires the registered one and stays unregistered itself, so the one
// after it registers again.
TEST_F(SettingDialogeTest, ASecondLiveDialogRetiresTheRegisteredOne) {
  load();
  SettingDialoge* first = dialog;
  EXPECT_EQ(SettingDialoge::SD_Instance.get(), first);

  // No frame runs from here on: the handle changes while the component is being added. Code that
  // uses SD_Instance can therefore meet null although a dialog is active.
  SettingDialoge& second = addDialog(runtime);
  EXPECT_EQ(SettingDialoge::SD_Instance.get(), nullptr);
  EXPECT_FALSE(first->isActiveAndEnabled());
  EXPECT_TRUE(second.isActiveAndEnabled());

  SettingDialoge& third = addDialog(runtime);
  EXPECT_EQ(SettingDialoge::SD_Instance.get(), &third);
}

}  // namespace
