/*
 * Checks how music and sound-effect objects live across scene loads, and how a simpler guard
 * removes duplicates within one scene. The persistence tests register scenes whose builders add
 * audio copies, walk between them with enter(), and then look at the static instance handles, the
 * number of live components and the volumes. Volumes come from the runtime's settings store, so a
 * test that wants a certain starting volume writes it before entering the scene. The guard test
 * loads scenes at once instead, to see the state before and after the frame that carries out a
 * removal.
 */
#include "presentation/music.h"

#include <gtest/gtest.h>

#include "audio_objects.h"
#include "presentation/check_instance.h"
#include "presentation/sound_player.h"

namespace {

using audio_objects::liveCount;
using audio_objects::volumeOf;

// Two menu scenes that both carry main-menu copies of the music and the sound effects, and a
// match scene with none, so a test can walk between them the way a player does.
class PersistentAudioTest : public ::testing::Test {
 protected:
  PersistentAudioTest() {
    for (const char* name : {"MainMenu", "SinglePlayerBet"}) {
      // Only the builder is stored here; it runs anew at each load, so every visit to a menu scene
      // brings fresh copies. The flag true marks them as main-menu copies.
      runtime.registerScene(name, [](engine::Runtime& r) {
        audio_objects::addMusic(r, true);
        audio_objects::addSoundPlayer(r, true);
      });
    }
    runtime.registerScene("GAMEPLAY", [](engine::Runtime& r) { r.createObject("Board"); });
  }

  // A scene load takes effect at the end of a frame; the new copies start in the next one.
  void enter(const char* scene) {
    runtime.loadScene(scene);
    runtime.frame();
    runtime.frame();
  }

  engine::Runtime runtime;
};

TEST_F(PersistentAudioTest, TheFirstMainMenuCopiesSurviveEverySceneLoadAsOneObjectEach) {
  enter("MainMenu");
  Music* music = Music::Instace.get();
  SoundPlayer* effects = SoundPlayer::Instace.get();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(effects, nullptr);
  // This raw pointer is read again after each load below, which is valid only while the first
  // object survives. The ASSERT_EQ on the instance ends the test before the pointer is used if
  // another copy has taken over.
  engine::SoundSource* theme = music->object().get<engine::SoundSource>();
  ASSERT_TRUE(theme->playing());

  // The walk covers another scene with copies, a scene with none, the way back, and a reload of
  // the scene already showing.
  for (const char* scene : {"SinglePlayerBet", "GAMEPLAY", "MainMenu", "MainMenu"}) {
    enter(scene);
    SCOPED_TRACE(scene);
    ASSERT_EQ(Music::Instace.get(), music);
    ASSERT_EQ(SoundPlayer::Instace.get(), effects);
    EXPECT_EQ(liveCount<Music>(runtime), 1);
    EXPECT_EQ(liveCount<SoundPlayer>(runtime), 1);
    EXPECT_EQ(runtime.find("BgMusic"), &music->object());
    EXPECT_TRUE(theme->playing()) << "the music runs on without a restart";
  }
}

TEST_F(PersistentAudioTest, EveryCopyStartsAtTheStoredVolumes) {
  runtime.settings().setFloat("MusicSlider", 0.3f);
  runtime.settings().setFloat("SoundSlider", 0.6f);
  enter("MainMenu");
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.3f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 0.6f);
}

TEST_F(PersistentAudioTest, AnAbsentVolumeReadsAsSilence) {
  enter("MainMenu");
  // A missing key gives 0 here, whereas the settings dialog fills a fresh store with full volume.
  // Until something writes the keys, these copies are silent.
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.0f);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "TapSound"), 0.0f);
  EXPECT_FALSE(runtime.settings().hasKey("MusicSlider")) << "the copies write no defaults";
}

TEST_F(PersistentAudioTest, ACopyOutsideTheMainMenuOnlySetsItsVolume) {
  runtime.settings().setFloat("MusicSlider", 0.3f);
  runtime.registerScene("Jingle", [](engine::Runtime& r) {
    audio_objects::addMusic(r, false);
    audio_objects::addSoundPlayer(r, false);
  });
  enter("Jingle");
  // The copy is alive, as its volume shows, yet it never enters the static handle, so code that
  // goes through Instace finds null in such a scene.
  EXPECT_EQ(Music::Instace.get(), nullptr);
  EXPECT_EQ(SoundPlayer::Instace.get(), nullptr);
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.3f);

  enter("GAMEPLAY");
  EXPECT_EQ(liveCount<Music>(runtime), 0) << "it dies with its scene";
}

// Only the sliders change the volume of the music that plays on; a new copy sets its own.
TEST_F(PersistentAudioTest, ALaterMainMenuCopyLeavesThePlayingMusicAtItsVolume) {
  enter("MainMenu");
  // The first copy started with no stored value and plays at 0. The copy that comes with the next
  // scene is the one that would read 0.3, and it is removed, so the surviving music stays at 0.
  runtime.settings().setFloat("MusicSlider", 0.3f);
  enter("SinglePlayerBet");
  EXPECT_FLOAT_EQ(volumeOf(runtime, "BgMusic"), 0.0f);
  // With a single live copy, the volume read above can only be that of the survivor.
  EXPECT_EQ(liveCount<Music>(runtime), 1);
}

// --- The single-copy guard -----------------------------------------------------------------

TEST(CheckInstanceTest, ALaterCopyRemovesItsOwnObjectAndTheGuardDiesWithItsScene) {
  engine::Runtime runtime;
  runtime.registerScene("MainMenu", [](engine::Runtime& r) {
    r.createObject("Guarded").add<CheckInstance>();
    r.createObject("Guarded").add<CheckInstance>();
  });
  runtime.registerScene("GAMEPLAY", [](engine::Runtime& r) { r.createObject("Board"); });

  // No frame has run when the handle is read, so registration happens while the component is being
  // added, and the copy added first wins.
  runtime.loadSceneNow("MainMenu");
  CheckInstance* first = CheckInstance::Instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(liveCount<CheckInstance>(runtime), 2) << "the removal waits for the end of the frame";
  runtime.frame();
  EXPECT_EQ(liveCount<CheckInstance>(runtime), 1);
  EXPECT_EQ(CheckInstance::Instance.get(), first);

  runtime.loadSceneNow("GAMEPLAY");
  EXPECT_EQ(CheckInstance::Instance.get(), nullptr) << "it does not keep its object across loads";
  runtime.loadSceneNow("MainMenu");
  runtime.frame();
  EXPECT_EQ(liveCount<CheckInstance>(runtime), 1) << "the next scene's first copy registers";
  // Only presence is checked, as first points to a component that went with its scene.
  EXPECT_NE(CheckInstance::Instance.get(), nullptr);
}

}  // namespace
