#include "presentation/setting_dialoge.h"

#include "engine/runtime.h"
#include "presentation/audio_settings.h"

using namespace audio_settings;

void SettingDialoge::describe(engine::Members& members) {
  members.field(MEMBER(SettingDB))
      .field(MEMBER(MusicSlider))
      .field(MEMBER(SoundSlider))
      .field(MEMBER(BackgroundSoundSources))
      .field(MEMBER(SoundObj))
      .field(MEMBER(SD_Instance))
      .operation("MusicVolumSettingFun", this, &SettingDialoge::MusicVolumSettingFun)
      .operation("SoundVolumSettingFun", this, &SettingDialoge::SoundVolumSettingFun)
      .operation("ClosedDb_AndSetColorValueIntolist", this,
                 &SettingDialoge::ClosedDb_AndSetColorValueIntolist)
      .operation("ClosedDb_", this, &SettingDialoge::ClosedDb_);
}

void SettingDialoge::awake() { CheckInstance(); }

void SettingDialoge::start() { SetVolumAndSliderValueFun(); }

// A second live dialog retires the registered one, not itself, and stays unregistered, so the
// dialog created after it registers again. The engine removes whole objects only, so the retired
// component is switched off for good: it gets no further moments and its object stays.
void SettingDialoge::CheckInstance() {
  if (SettingDialoge* registered = SD_Instance.get()) {
    registered->setEnabled(false);
    SD_Instance.reset();
    return;
  }
  SD_Instance = this;
}

void SettingDialoge::SetVolumAndSliderValueFun() {
  SoundObj = runtime().find(kSoundObjectName);
  BackgroundSoundSources = runtime().find(kMusicObjectName);
  storeFullVolumeIfAbsent(kMusicVolumeKey);
  storeFullVolumeIfAbsent(kSoundVolumeKey);
  showStored(*MusicSlider, kMusicVolumeKey);
  showStored(*SoundSlider, kSoundVolumeKey);
  applyVolume(BackgroundSoundSources.get(), storedVolume(kMusicVolumeKey));
  applyVolume(SoundObj.get(), storedVolume(kSoundVolumeKey));
}

void SettingDialoge::MusicVolumSettingFun() {
  applyAndStore(*MusicSlider, BackgroundSoundSources.get(), kMusicVolumeKey);
}

void SettingDialoge::SoundVolumSettingFun() {
  applyAndStore(*SoundSlider, SoundObj.get(), kSoundVolumeKey);
}

void SettingDialoge::ClosedDb_AndSetColorValueIntolist() { ClosedDb_(); }

void SettingDialoge::ClosedDb_() { SettingDB->setActive(false); }
