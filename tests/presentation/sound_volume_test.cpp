/*
 * Checks a volume panel that reads the store each time it opens and writes it only when a slider
 * is moved. The fixture leaves the panel closed, with players and sliders at 0.5, and open()
 * activates it and runs a frame. Showing a stored value must not reach the players, while a move
 * through setValue must reach both the player and the store.
 */
#include "presentation/sound_volume.h"

#include <gtest/gtest.h>

#include "audio_objects.h"

namespace {

using audio_objects::addSlider;
using audio_objects::volumeOf;

// A menu with the two players at half volume and a volume panel that starts closed.
class SoundVolumeTest : public ::testing::Test {
 protected:
  SoundVolumeTest() {
    runtime.registerScene("MainMenu", [this](engine::Runtime& r) {
      r.createObject("BgMusic").add<engine::SoundSource>().setVolume(kHalf);
      r.createObject("TapSound").add<engine::SoundSource>().setVolume(kHalf);
      panelObject = &r.createObject("VolumePanel");
      panel = &panelObject->add<SoundVolume>();
      panel->MusicSlider = &addSlider(*panelObject, "MusicOff", *panel, &SoundVolume::MusicOff);
      panel->SoundSlider = &addSlider(*panelObject, "SoundOff", *panel, &SoundVolume::SoundOff);
      // Set without notifying, because a notified handler would write the keys during set-up and
      // the checks for absent keys would fail.
      panel->MusicSlider->setValueWithoutNotify(kHalf);
      panel->SoundSlider->setValueWithoutNotify(kHalf);
      panelObject->setActive(false);
    });
    runtime.loadSceneNow("MainMenu");
  }

  void open() {
    panelObject->setActive(true);
    runtime.frame();
  }

  // Differs from every value the tests store or slide to, so a player still at 0.5 has not been
  // touched.
  static constexpr float kHalf = 0.5f;
  engine::Runtime runtime;
  engine::SceneObject* panelObject = nullptr;
  SoundVolume* panel = nullptr;
};

TEST_F(SoundVolumeTest, OpeningShowsTheStoredVolumesAndChangesNothing) {
  runtime.settings().setFloat("MusicSlider", 0.8f);
  // Opening moves the sliders from 0.5 to 0.8 and 0. If that notified the handlers, the effects
  // player would fall silent and a 0 would be stored.
  open();
  EXPECT_FLOAT_EQ(panel->MusicSlider->value(), 0.8f);
  EXPECT_FLOAT_EQ(panel->SoundSlider->value(), 0.0f) << "a key never written shows as 0";
  EXPECT_FALSE(runtime.settings().hasKey("SoundSlider")) << "no default is written";
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), kHalf);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), kHalf);
}

TEST_F(SoundVolumeTest, TheHandlersApplyTheSliderInsteadOfMuting) {
  open();
  panel->MusicSlider->setValue(0.3f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.3f);
  EXPECT_FLOAT_EQ(runtime.settings().getFloat("MusicSlider"), 0.3f);
  // The effects slider shows 0 at this point, yet its player keeps 0.5: moving one slider must not
  // apply the other.
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), kHalf);

  panel->SoundSlider->setValue(0.9f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 0.9f);
  EXPECT_FLOAT_EQ(runtime.settings().getFloat("SoundSlider"), 0.9f);
}

TEST_F(SoundVolumeTest, ReopeningShowsWhatWasStoredMeanwhile) {
  open();
  panelObject->setActive(false);
  // The first opening showed 0 for this key, so 0.25 can only come from a second read on
  // reopening.
  runtime.settings().setFloat("SoundSlider", 0.25f);
  open();
  EXPECT_FLOAT_EQ(panel->SoundSlider->value(), 0.25f);
}

}  // namespace
